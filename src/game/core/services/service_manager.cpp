/*
 * Names the counters to load; the limits, such as maxTPArrowCount, are not in the list.
 */
#include "game/core/services/service_manager.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ServiceManager)

void ServiceManager::Init()
{
    Load("ServiceManager",
         {"achievementsData", "storageResBrought", "curTPArrowCount", "isHouseRewarded", "curhouseEnterIUCCount",
          "curForestHoleArrowsCount", "curHouseEnterArrowCount"});
}
