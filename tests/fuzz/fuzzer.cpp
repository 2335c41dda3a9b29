/*
 * Gives Fuzz two bodies, chosen by TESSARY_LIBFUZZER. With it, the seeds are written to a corpus
 * directory, libFuzzer's driver takes over, and its mutator hook damages inputs through
 * MutateJson. Without it, a plain loop damages randomly picked seeds and hands them to the reader.
 */
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include "fuzz/json_mutator.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/temp_directory.h"

#ifdef TESSARY_LIBFUZZER

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t*, size_t));

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
  tessary::Random random(seed);
  const std::string text = tessary::MutateJson(std::string(data, data + size), random);
  // Copies at most room bytes, so a result that outgrew the buffer is cut off there and may no
  // longer parse.
  return text.copy(reinterpret_cast<char*>(data), room);
}

void tessary::Fuzz(const std::vector<std::string>& seeds, int,
                   std::function<void(const std::string&)> read) {
  // Static because the driver takes a plain function pointer, and a lambda with captures does not
  // convert to one.
  static const auto reader = std::move(read);
  static const TempDirectory corpus;
  for (size_t index = 0; index < seeds.size(); ++index)
    WriteFileAtomically(corpus / std::to_string(index), seeds[index]);

  const char* seconds = std::getenv("TESSARY_FUZZ_SECONDS");
  std::string arguments[] = {
      "fuzz_tests",      fmt::format("-max_total_time={}", seconds ? seconds : "600"),
      "-max_len=400000", "-timeout=120",
      "-detect_leaks=0", corpus.Path()};
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  int argc = static_cast<int>(pointers.size());
  char** argv = pointers.data();
  LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
    reader(std::string(data, data + size));
    // A failed expectation does not stop the process by itself; the abort makes libFuzzer record
    // this input as a crash.
    if (testing::Test::HasFailure()) std::abort();
    return 0;
  });
}

#else

void tessary::Fuzz(const std::vector<std::string>& seeds, int quickRuns,
                   std::function<void(const std::string&)> read) {
  Random random(1);
  for (int run = 0; run < quickRuns && !testing::Test::HasFailure(); ++run) {
    std::string input = random.Pick(seeds);
    for (int damage = random.Range(1, 4); damage > 0; --damage) input = MutateJson(input, random);
    EXPECT_NO_THROW(read(input));
    EXPECT_FALSE(testing::Test::HasFailure()) << "for the input " << input;
  }
}

#endif
