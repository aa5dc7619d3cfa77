#include "GamePlay.h"

bool GamePlay::paused = false;
