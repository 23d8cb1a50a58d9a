#include "Librairies/LibrairiesKorvo/Format.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

TEST(Format, Cas) {
  struct Cas {
    std::string attendu, obtenu;
  };
  const Cas cas[] = {
      {"Service non recensé {X}", Format("Service non recensé %s", {"{X}"})},
      {"b a", Format("%1:s %0:s", {"a", "b"})},
      {"[0x0000002A] : texte", Format("[0x%0:.8x] : %1:s", {42, "texte"})},
      {"[     7 ] ", Format("[ %5d ] ", {7})},
      {"ab   |", Format("%-5s|", {"ab"})},
      {"3.14", Format("%.2f", {3.14159})},
      {"100%", Format("%d%%", {100})},
      {"FFFFFFFF", Format("%x", {-1})},
      {"1 234 567.00", Format("%n", {1234567.0})},
      {"Erreur = -3", Format("Erreur = %d", {-3})},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
}

TEST(Format, ErreursDeFormat) {
  EXPECT_THROW(Format("%d", {"texte"}), EConvertError);
  EXPECT_THROW(Format("%s %s", {"un"}), EConvertError);
  EXPECT_THROW(Format("%", {}), EConvertError);
}

}  // namespace
}  // namespace korvo
