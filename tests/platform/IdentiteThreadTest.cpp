#include "platform/IdentiteThread.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace korvo::plateforme {
namespace {

TEST(IdentiteThread, DistincteParThreadEtTermineeALaFin) {
  const TIdentiteThread principale = TIdentiteThread::Courante();
  EXPECT_TRUE(principale == TIdentiteThread::Courante());
  EXPECT_TRUE(principale.EstCourante());
  EXPECT_FALSE(principale.EstTerminee());

  std::optional<TIdentiteThread> autre;
  bool principaleCouranteLaBas = true;
  std::thread t([&] {
    autre = TIdentiteThread::Courante();
    principaleCouranteLaBas = principale.EstCourante();
  });
  t.join();
  ASSERT_TRUE(autre.has_value());
  EXPECT_FALSE(principaleCouranteLaBas);
  EXPECT_FALSE(*autre == principale);
  EXPECT_FALSE(autre->EstCourante());
  EXPECT_TRUE(autre->EstTerminee());
}

}  // namespace
}  // namespace korvo::plateforme
