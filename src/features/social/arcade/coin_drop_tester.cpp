/*
 * Turns the configured sprites into labelled choices and starts a fixed one-second wait whenever a
 * drop is reported.
 */
#include "features/social/arcade/coin_drop_tester.h"

#include "features/social/arcade/coin_drop_system.h"
#include "platform/core/async/waits.h"
#include "platform/engine/scene/transform.h"

namespace tessary::social {
namespace {

constexpr Seconds kDropAnswerDelay = 1s;

}  // namespace

std::vector<std::pair<Sprite, std::string>> CoinDropTester::GetList() const {
  // Three sprites give the labels "1", "2" and "3"; no sprites give an empty list.
  std::vector<std::pair<Sprite, std::string>> list;
  for (std::size_t i = 0; i < _avatarSprites.size(); ++i)
    list.emplace_back(_avatarSprites[i], std::to_string(i + 1));
  return list;
}

// Ignores both arguments and returns at once, without awaiting the delay.
void CoinDropTester::CoinDropDone(int, Handle<Transform>) { AnswerDrop().Forget(); }

Task<> CoinDropTester::AnswerDrop() { co_await Delay(kDropAnswerDelay); }

}  // namespace tessary::social
