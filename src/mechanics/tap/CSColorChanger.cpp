/*
 * Runs a puzzle in which tapped solutions must come to show the same pictures as their samples.
 * Registration draws random pictures for both rows; each tap then swaps the hit solution for a
 * picture of another name and compares the rows by sprite name. A full match sets IsSolved, which
 * shuts out further taps, and fades the solutions before the elevator opens. The swap itself is
 * done by CSClickedSprite, through the picture's OnChangeSprite.
 */
#include "mechanics/tap/CSColorChanger.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CClickedSprite;
using Components::CColorChanger;
using Engine::ArtReference;

Engine::Task<> CSColorChanger::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
  _game = co_await Await<AppManagers::MGame>();
}

namespace {
// Needs a non-empty list; the upper bound of Range is excluded, so 3 sprites give an index from 0
// to 2.
const ArtReference& Draw(const std::vector<ArtReference>& sprites) {
  return sprites[Engine::Application::Current().GetRandom().Range(0, static_cast<int>(sprites.size()))];
}
}  // namespace

// Drawing again until the name differs is the same as drawing once among the pictures of other names, which ends.
ArtReference CSColorChanger::SetSprite(const CClickedSprite& sprite, const std::vector<ArtReference>& sprites) {
  // Repeated names keep their weight: with A, B, C, C and A on show, the draw is among B, C, C.
  // The list cannot be empty, because registration demands two different names.
  std::vector<ArtReference> others;
  for (auto& candidate : sprites)
    if (SpriteName(candidate) != SpriteName(*sprite.GetSprite())) others.push_back(candidate);
  return Draw(others);
}

void CSColorChanger::OnComponentRegistered(CColorChanger& puzzle) {
  // A set counts names, not entries: A, A, B gives 2 and passes, while A, A gives 1 and fails, as
  // no other picture could follow A.
  std::set<std::string> names;
  for (auto& sprite : puzzle.GetSolutionSprites()) names.insert(SpriteName(sprite));
  LevelCheck check(puzzle);
  check.Require(names.size() >= 2, "CColorChanger._solutionSprites", "needs two pictures of different names")
      .Require(!puzzle.GetSampleSprites().empty(), "CColorChanger._sampleSprites", "is empty")
      .Require(puzzle.GetSolutions().size() >= puzzle.GetSamples().size(), "CColorChanger._solutions",
               "is shorter than _samples")
      .Require(_input && _camera && _game, "CColorChanger", "its managers are missing");
  for (auto& sample : puzzle.GetSamples())
    check.Require(bool(sample), "CColorChanger._samples", "holds an unset entry");
  for (auto& solution : puzzle.GetSolutions())
    check.Require(solution && solution->GetSprite(), "CColorChanger._solutions", "holds an unset entry");
  if (!check.Passed()) return;

  for (auto& sample : puzzle.GetSamples()) ShowSprite(*sample, Draw(puzzle.GetSampleSprites()));
  for (auto& solution : puzzle.GetSolutions()) ShowSprite(*solution->GetSprite(), Draw(puzzle.GetSolutionSprites()));
  _input->OnInputStart.Where([&puzzle](const Engine::Vector3&) { return !puzzle.IsSolved.Value(); })
      .Subscribe([this, &puzzle](Engine::Vector3 at) { Tap(puzzle, at); })
      .AddTo(puzzle.LifetimeDisposables);
}

void CSColorChanger::Tap(CColorChanger& puzzle, Engine::Vector3 at) {
  // A tap that hits nothing, or something that is no tappable picture, ends here without a
  // comparison.
  auto* hit = HitTest(_camera.TryGet(), at, Layers::Activate());
  auto* picture = hit ? hit->GetComponent<CClickedSprite>() : nullptr;
  if (!picture || !picture->GetSprite()) return;
  // Must come before the comparison, which reads the names from the renderers and so has to see
  // the new picture.
  picture->OnChangeSprite.Execute(SetSprite(*picture, puzzle.GetSolutionSprites()));

  auto& samples = puzzle.GetSamples();
  auto& solutions = puzzle.GetSolutions();
  // Pairs are matched by index and the first mismatch ends the tap. With 3 samples and 5
  // solutions, only solutions 0 to 2 are compared, though all 5 fade.
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (SpriteName(*samples[i]) != SpriteName(*solutions[i]->GetSprite())) return;
  // Set before the fade starts, so a tap during that second cannot change a solved picture.
  puzzle.IsSolved = true;
  for (auto& solution : solutions)
    Engine::Tweens::AlphaTo(*solution->GetSprite(), 0, 1.0)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(Scoped(puzzle.LifetimeDisposables, [this] { _game->ElevatorOpenDoor.Execute(); }));
}

void CSColorChanger::OnComponentUnregistered(CColorChanger& puzzle) { puzzle.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
