// The base of tests that kill the game, as a phone kills an app, at a chosen moment of a payout and
// start it again on the same data. The first seed kills in the frame in which the prize's payment
// goes out, the others at a moment drawn from the seed; TESSARY_LONG=1 draws many more.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/shell/currencies/currency_model_provider.h"
#include "main/support/game_flow_test.h"

namespace tessary {

inline int PayoutKillSeeds() { return std::getenv("TESSARY_LONG") ? 40 : 2; }

class PayoutKillTest : public GameFlowTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr Seconds kAgreementLimit = 120s;

  PayoutKillTest() : _random(static_cast<uint64_t>(GetParam())) {
    // Its gift would come up in the middle of any payout.
    PatchSetting("LikeUsOnFacebookConfig", R"({"EnableFeature": false})");
  }

  // No moment for the first seed: the frame of the payment.
  std::optional<int> Moment(int mostHundredths) {
    if (GetParam() == 1) return std::nullopt;
    return std::uniform_int_distribution(0, mostHundredths)(_random);
  }
  static std::string Describe(std::optional<int> moment, std::string_view after) {
    return moment ? fmt::format("killed {} hundredths after {}", *moment, after)
                  : std::string("killed as the payment went out");
  }

  // Runs `act` in a child process, which then dies by SIGKILL: in the frame in which a prize's
  // counter is held as its payment is sent (no moment), or that many hundredths of a second
  // later. False if the child ended otherwise.
  bool ActAndGetKilled(const std::function<void()>& act, std::optional<int> hundredths) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        act();
        if (hundredths) {
          Advance(Seconds{0.01 * *hundredths});
        } else {
          RunUntil(
              [this] {
                for (const char* currency : {"Coin", "Gem", "Hint", "Swap"}) {
                  if (!Service<ICurrencyModelProvider>()
                           .Get(currency)
                           ->VisualCurrencyUpdateAllowed())
                    return true;
                }
                return false;
              },
              30s);
        }
      } catch (const std::exception& error) {
        std::cerr << "The child failed before its kill: " << error.what() << '\n';
        _exit(EXIT_FAILURE);
      }
      raise(SIGKILL);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  void CloseWhatIsOpen() {
    for (int i = 0; i < 5 && Sees("//Layers/*/Frame/CloseButton"); ++i) {
      Tap("//Layers/*/Frame/CloseButton");
      Advance(2s);
    }
  }
  void ExpectAgreement() {
    EXPECT_TRUE(RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit))
        << WalletDisagreement();
  }

  std::mt19937_64 _random;
};

}  // namespace tessary
