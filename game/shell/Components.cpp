/*
 * Registers the shell's component classes under the names by which templates refer to them. The
 * strings are lookup keys, so renaming one here without changing the templates that use it breaks
 * the match.
 */
#include "game/shell/Components.h"

#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/TextCounter.h"
#include "game/shell/text/TextExtension.h"

void registerShellComponents()
{
    registerComponent<GameBasePool>("GameBasePool");
    registerComponent<GamePoolManager>("GamePoolManager");
    registerComponent<GoldCollectTextCounterListener>("GoldCollectTextCounterListener");
    registerComponent<GoldTextCounterListener>("GoldTextCounterListener");
    registerComponent<ResourceManager>("ResourceManager");
    registerComponent<SoundManager>("SoundManager");
    registerComponent<TextMeshStringTableApplyer>("TextMeshStringTableApplyer");
}
