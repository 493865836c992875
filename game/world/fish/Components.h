#pragma once

void registerFishComponents();
