#pragma once

#include "engine/scene/component.h"
#include "game/core/text/locale.h"

/// Fills the `Text` of its object from the text table. Data writes `locale: someKey`.
class LocaleText : public Component {
public:
    void Show(Oskren::LocaleString text);
    const Oskren::LocaleString& Key() const { return key; }

private:
    FIELDS(key)

    void OnCreate() override;
    void Refresh();

    Oskren::LocaleString key;
};
