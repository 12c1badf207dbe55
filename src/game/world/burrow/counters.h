#pragma once

#include "game/player/location_type.h"
#include "game/ui/windows/bar.h"

class StorageHeap;
class Text;

/// How a stock is written: "7\40".
std::string CountOutOf(int count, int capacity);

/// A sign in a storage room with all the food that the burrows hold.
class FoodCounter : public Component {
    void OnStart() override;
    void OnFrame() override;
    void UpdateText();

    Ref<Text> counterText;
    std::vector<Ref<StorageHeap>> heaps;
    LocationType storageMask = Locations::storages;
    FIELDS(counterText, heaps, storageMask)
};

/// A bar over a heap that shows how full it is.
class FoodHeapCounter : public Component {
    void OnStart() override;
    void OnFrame() override;
    void UpdateBar();

    Oskren::UI_Bar bar;
    Ref<StorageHeap> heap;
    LocationType storageMask = Locations::holes;
    FIELDS(bar, heap, storageMask)
};

/// A sign over a heap with its count and its capacity. A billboard beside it keeps it turned to the camera.
class HeapCounter : public Component {
    void OnStart() override;
    void UpdateText();

    Ref<Text> counterText;
    Ref<StorageHeap> heap;
    FIELDS(counterText, heap)
};
