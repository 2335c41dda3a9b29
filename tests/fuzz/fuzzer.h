// Feeds damaged JSON to a reader. A finding is a crash, a sanitizer's report, a hang, an exception
// that the reader lets out, or a failed expectation.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessary {

// In the fuzz build libFuzzer runs for TESSARY_FUZZ_SECONDS and then ends the process. In the
// others, `read` gets `quickRuns` inputs, the same ones each time.
void Fuzz(const std::vector<std::string>& seeds, int quickRuns,
          std::function<void(const std::string&)> read);

}  // namespace tessary
