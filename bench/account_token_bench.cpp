// Opening the Tolk token of a browser log-in: one PBKDF2-HMAC-SHA256 key of
// 100,000 rounds and one AES-256-GCM opening, on the main thread once per
// log-in. Against: the bare key derivation of the platform's crypto.
#include <string>

#include <benchmark/benchmark.h>

#include "account/oauth/token_decryptor.h"
#include "backend/identity_routes.h"
#include "engine/core/harness.h"

namespace {

constexpr const char* kKey = "attempt-KEY-9f3Kq2Lm7Tx4Vb8N";
constexpr const char* kSalt = "S4ltS4ltS4ltS4lt";

void BM_DecryptTolkToken(benchmark::State& state) {
  engine::Harness harness;
  const std::string token = local_backend::IdentityRoutes::EncryptToken("tolk.0123456789abcdefghijklmnopqrstuvwxyzABCD",
                                                                        kKey, kSalt, std::vector<unsigned char>(12, 7));
  for (auto _ : state) {
    auto opened = account::TokenDecryptor::Decrypt(token, kKey);
    if (!opened.Ok()) state.SkipWithError("the token did not open");
    benchmark::DoNotOptimize(opened);
  }
}
BENCHMARK(BM_DecryptTolkToken)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DeriveTokenKey(benchmark::State& state) {
  for (auto _ : state) {
    auto key = account::TokenDecryptor::DeriveKey(kKey, kSalt);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_DeriveTokenKey)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
