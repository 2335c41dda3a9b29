#include "competitions/server/competition_configuration.h"
#include "competitions/server/multiplayer/competition_event_backend.h"
