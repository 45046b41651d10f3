/*
 * Carries a round from spawning to the falls. Creation builds the grid and fills `characters`,
 * with the player last; the camera flight then leads to the count-down, whose end arms the tiles
 * and frees the characters. Each frame, OnFrame hands those that are too low to TakeOut, which
 * tells the listeners before it shortens the list. The length of that list is the measure they
 * share: the window's count, the player's rank and the choice of closing animation all come from
 * it.
 */
#include "game/hex_jump/hex_jump_game_ctrl.h"

#include <fmt/core.h>

#include "foundation/util/ilist_extension.h"
#include "game/characters/character_animtor_controller.h"
#include "game/characters/player_controller.h"
#include "game/hex_jump/ai.h"
#include "game/hex_jump/cell.h"
#include "game/hex_jump/name_borad.h"
#include "platform/animation/dolly_track.h"
#include "platform/animation/tweens.h"
#include "platform/core/log.h"

namespace Game::HexJump {
namespace {

using namespace Engine;

constexpr float kSpawnHeight = 0.5F;
constexpr float kIntroSeconds = 5;
constexpr int kCountFrom = 3;

/// How long a computer's character lingers once it is out.
constexpr float kLingerSeconds = 3;

void Film(VirtualCamera& camera, const SceneObject& character) {
    camera.follow = camera.lookAt = character.GetTransform();
}

}  // namespace

void HexJumpGameCtrl::OnCreate() {
    GameControllerBase::OnCreate();
    Ins = this;
    countdown_lab->SetEnabled(false);
    // Has to come before CreatAI, which picks its tiles from the top floor in `grids`.
    hexGrid->CreatHexGrid();
    CreatAI();
}

void HexJumpGameCtrl::CreatAI() {
    const HexCell& center = CenterTile();
    std::vector<Ref<HexCell>> free;
    for (const auto& [place, tile] : hexGrid->grids.back()) {
        if (tile != &center) free.push_back(tile);
    }
    // Checked before the clamp below, whose upper bound would be -1 without a free tile.
    if (free.empty()) throw Core::InvalidOperationError("The top floor has no tile to start on beside its centre");
    if (AICount >= std::ssize(free)) {
        Core::Log::Error(fmt::format("The top floor has room for {} characters, not {}", free.size(), AICount + 1LL));
    }
    // One tile stays reserved for the player: with 6 free tiles, an AICount of 8 becomes 5, and a
    // negative one becomes 0. The window later shows AICount + 1 as the total, so the lowered
    // number has to be stored.
    AICount = Clamp(AICount, 0, static_cast<int>(free.size()) - 1);

    for (int i = 0; i <= AICount; ++i) {
        const Ref<HexCell> tile = Tarn::Util::IListExtension::Random(free);
        // Each tile leaves the pool once drawn, so no two characters start on the same one.
        std::erase(free, tile);
        characters.push_back(Spawn(*tile, center));
    }
    HandToPlayer(characters.back());
}

const HexCell& HexJumpGameCtrl::CenterTile() const {
    if (hexGrid->grids.empty()) throw Core::InvalidOperationError("The grid has no floor: give it some cellMats");
    const HexGrid::Floor& top = hexGrid->grids.back();
    const auto center = top.find({0, 0});
    if (center == top.end())
        throw Core::InvalidOperationError("The top floor has no centre tile: check the grid's size");
    return *center->second;
}

Ref<SceneObject> HexJumpGameCtrl::Spawn(const HexCell& tile, const HexCell& facing) const {
    const Vector3 position = tile.GetTransform().Position() + Vector3::Up() * kSpawnHeight;
    // Only the level part of this direction is used, which keeps the character upright while it
    // faces the centre. On the centre tile that part would be zero and give no direction; CreatAI
    // never passes that tile.
    const Vector3 ahead = facing.GetTransform().Position() - position;
    const Ref<SceneObject> character =
        Clone(character_template, position, Quaternion::LookAlong({ahead.x, 0, ahead.z}));
    character->AddComponent<AI>();
    // Holds the character still through the flight and the count-down, until ReleaseCharacters.
    character->GetComponent<BaseMovement>()->CanMove = false;
    return character;
}

void HexJumpGameCtrl::HandToPlayer(const Ref<SceneObject>& character) {
    character->AddComponent<PlayerController>()->SetEnabled(false);
    Film(*playerCamera, *character);
    Player = character;
}

void HexJumpGameCtrl::OnBegin() {
    if (!Player) return;  // Creation has failed, and said why.
    const Ref<DollyTrack> track = startAnimCamera->GetComponent<DollyTrack>();
    Tweens::To(track, &DollyTrack::PathPosition, &DollyTrack::SetPathPosition, 1, kIntroSeconds)
        .WithEase(Ease::Linear)
        .OnDone(Core::Handler<>(this, [this] {
            // With this camera off, the player's camera, which it outranks, takes over.
            startAnimCamera->SetEnabled(false);
            StartRoutine(StartGame(kCountFrom));
        }));
}

Routine HexJumpGameCtrl::StartGame(int count) {
    countdown_lab->SetEnabled(true);
    // From 3, the label reads 3, 2 and 1 for a second each; a count below 1 goes straight to the
    // start.
    for (; count >= 1; --count) {
        countdown_lab->SetText(std::to_string(count));
        onCount.Raise();
        co_await Seconds(1);
    }
    countdown_lab->SetText("Start!");
    // Arming the tiles only now keeps them whole while the characters stand waiting on them. No
    // wait separates this from the release, so both happen in one step.
    ActivateTiles();
    ReleaseCharacters();
    onStart.Raise();
    co_await Seconds(1);
    countdown_lab->SetEnabled(false);
}

void HexJumpGameCtrl::ActivateTiles() {
    for (const HexGrid::Floor& floor : hexGrid->grids) {
        for (const auto& [place, tile] : floor) {
            if (tile) tile->GetComponent<Cell>()->Active = true;
        }
    }
}

void HexJumpGameCtrl::ReleaseCharacters() {
    for (const Ref<SceneObject>& character : characters) {
        character->GetComponent<AI>()->Active = true;
        character->GetComponent<BaseMovement>()->CanMove = true;
    }
    Player->GetComponent<PlayerController>()->SetEnabled(true);
    Player->GetComponentInChildren<NameBorad>()->HideName();
}

void HexJumpGameCtrl::OnFrame() {
    // Runs backwards because TakeOut erases from the list, which then shifts only entries already
    // visited. Among those who fall in the same frame, the player, spawned last, goes first and
    // gets the higher rank number.
    for (int i = CountInPlay() - 1; i >= 0; --i) {
        // A copy of the reference, not an alias into the vector: TakeOut passes it to std::erase,
        // which moves the entries while comparing them with it.
        const Ref<SceneObject> character = characters[i];
        if (character->GetTransform().Position().y <= kOutHeight) TakeOut(character);
    }
}

void HexJumpGameCtrl::TakeOut(const Ref<SceneObject>& character) {
    // Comes before the erase, since GameUI works out the count and the rank with this character
    // included. The comparison with kWinningPlaces below uses the same number, so the player's
    // animation agrees with the result on the window.
    OnCharacterDeath.Raise(character);
    character->GetComponent<BaseMovement>()->CanMove = false;
    const auto animation = character->GetComponentInChildren<CharacterAnimtorController>();
    CountInPlay() <= kWinningPlaces ? animation->Win() : animation->Lose();

    if (character == Player) {
        // The player's object is kept, not destroyed like the others, as this camera goes on
        // following it.
        Film(*gameEndCamera, *character);
        gameEndCamera->SetEnabled(true);
        character->GetComponent<PlayerController>()->SetEnabled(false);
    } else {
        Destroy(character, kLingerSeconds);
    }
    std::erase(characters, character);
}

void HexJumpGameCtrl::Describe(Core::TypeBuilder<HexJumpGameCtrl>& type) {
    type.Name("Game.HexJump.HexJumpGameCtrl").Base<GameControllerBase>();
    type.Field("hexGrid", &HexJumpGameCtrl::hexGrid);
    type.Field("AICount", &HexJumpGameCtrl::AICount);
    type.Field("character_template", &HexJumpGameCtrl::character_template);
    type.Field("countdown_lab", &HexJumpGameCtrl::countdown_lab);
    type.Field("startAnimCamera", &HexJumpGameCtrl::startAnimCamera);
    type.Field("playerCamera", &HexJumpGameCtrl::playerCamera);
    type.Field("gameEndCamera", &HexJumpGameCtrl::gameEndCamera);
    type.Field("onCount", &HexJumpGameCtrl::onCount);
    type.Field("onStart", &HexJumpGameCtrl::onStart);
}
REGISTER_TYPE(HexJumpGameCtrl);

}  // namespace Game::HexJump
