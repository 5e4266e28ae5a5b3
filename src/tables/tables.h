// The design tables' front door: every record type, the registry, and the lookups by id, list, name and group.
#pragma once

#include "tables/config_base.h"
#include "tables/config_data.h"
#include "tables/config_manager.h"
#include "tables/records/combat.h"
#include "tables/records/economy.h"
#include "tables/records/growth.h"
#include "tables/records/world.h"
#include "tables/table.h"
