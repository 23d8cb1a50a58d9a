// The zone recycler: zones handed out again by size, the bound on what it keeps, block allocators that take their
// blocks from it, kept zones poisoned for AddressSanitizer, and the one registered in a base.
#include "tables/RecycleurZones.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "tables/AllocateurParBloc.h"
#include "tables/BaseXi.h"

#if defined(__SANITIZE_ADDRESS__)
#define ESSAI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ESSAI_ASAN 1
#endif
#endif
#ifdef ESSAI_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace korvo {
namespace {

TEST(RecycleurZones, RendLaDerniereZoneDeMemeTaille) {
  TRecycleurZones r;
  void* a = r.Prendre(256);
  void* b = r.Prendre(256);
  void* c = r.Prendre(512);
  std::memset(a, 1, 256);
  r.Rendre(a, 256);
  r.Rendre(c, 512);
  r.Rendre(b, 256);
  EXPECT_EQ(r.ZonesGardees(), 3);
  EXPECT_EQ(r.OctetsGardes(), 1024u);
  EXPECT_EQ(r.Prendre(256), b);
  EXPECT_EQ(r.Prendre(256), a);
  void* d = r.Prendre(128);  // no zone of that size: a new one
  EXPECT_NE(d, c);
  EXPECT_EQ(r.ZonesGardees(), 1);
  EXPECT_EQ(r.OctetsGardes(), 512u);
  r.Rendre(nullptr, 64);
  EXPECT_EQ(r.ZonesGardees(), 1);
  for (void* z : {a, b}) r.Rendre(z, 256);
  r.Rendre(d, 128);
  r.Vider();
  EXPECT_EQ(r.ZonesGardees(), 0);
  EXPECT_EQ(r.OctetsGardes(), 0u);
}

TEST(RecycleurZones, LePlafondLibereLesPlusAnciennes) {
  TRecycleurZones r(1000);
  void* z[4];
  for (void*& p : z) p = r.Prendre(300);
  for (void* p : z) r.Rendre(p, 300);
  // 4 × 300 > 1000: the first given back was freed.
  EXPECT_EQ(r.ZonesGardees(), 3);
  EXPECT_EQ(r.OctetsGardes(), 900u);
  void* grande = r.Prendre(2000);
  r.Rendre(grande, 2000);  // larger than the bound: freed at once
  EXPECT_EQ(r.OctetsGardes(), 900u);
  void* moyenne = r.Prendre(500);
  r.Rendre(moyenne, 500);  // two of the 300 leave, oldest first
  EXPECT_EQ(r.ZonesGardees(), 2);
  EXPECT_EQ(r.OctetsGardes(), 800u);
  EXPECT_EQ(r.Prendre(300), z[3]);
  EXPECT_EQ(r.Prendre(500), moyenne);
  r.Rendre(z[3], 300);
  r.Rendre(moyenne, 500);
}

TEST(RecycleurZones, UnAllocateurReprendLesBlocsDuPrecedent) {
  TRecycleurZones r;
  size_t octets = 0;
  {
    TAllocateurObjets<std::string> a(4);
    a.SetRecycleur(&r);
    for (int i = 0; i < 25; ++i) *a.AllouerObjet() = std::string(40, 'x');
    octets = a.OctetsReserves();
    EXPECT_EQ(a.NbBlocs(), 4);  // 4, 7, 11 and 17 elements
  }
  // Every block came back, the objects destroyed (LeakSanitizer would see their strings otherwise).
  EXPECT_EQ(r.ZonesGardees(), 4);
  EXPECT_EQ(r.OctetsGardes(), octets);
  {
    TAllocateurObjets<std::string> b(4);
    b.SetRecycleur(&r);
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(b.AllouerObjet()->empty());
    EXPECT_EQ(r.ZonesGardees(), 0);  // the same four sizes, taken back
    b.Vider();                       // keeps its newest block, gives the others back
    EXPECT_EQ(r.ZonesGardees(), 3);
    b.SetRecycleur(nullptr);  // ignored once a block is held
  }
  EXPECT_EQ(r.ZonesGardees(), 4);
}

#ifdef ESSAI_ASAN
TEST(RecycleurZones, UneZoneGardeeEstEmpoisonnee) {
  TRecycleurZones r;
  auto* z = static_cast<char*>(r.Prendre(64));
  EXPECT_FALSE(__asan_address_is_poisoned(z + 63));
  r.Rendre(z, 64);
  EXPECT_TRUE(__asan_address_is_poisoned(z));
  EXPECT_TRUE(__asan_address_is_poisoned(z + 63));
  EXPECT_DEATH(z[10] = 1, "use-after-poison");
  EXPECT_EQ(r.Prendre(64), z);
  EXPECT_FALSE(__asan_address_is_poisoned(z + 63));
  r.Rendre(z, 64);
}
#endif

TEST(RecycleurZones, UnParBaseCreeAuPremierAppel) {
  class TBaseVide : public TBaseXi {
   public:
    TBaseVide() : TBaseXi("Essai") {}

   protected:
    void CreerTables() override {}
  } base;
  TRecycleurZones& r = RecycleurZonesDeBase(base);
  EXPECT_EQ(&RecycleurZonesDeBase(base), &r);
  EXPECT_EQ(base.GetObjet(TRecycleurZones::ClasseStatique()), &r);
  r.Rendre(r.Prendre(100), 100);  // freed with the base
}

// A moved table hands its zone over: the values follow it, the moved-from one is empty, and the zone goes back once.
TEST(RecycleurZones, UnTableauDeplaceRendSaZoneUneFois) {
  TRecycleurZones recycleur;
  {
    TTableauRecycle<int32_t> a(10, &recycleur);
    a[3] = 7;
    TTableauRecycle<int32_t> b(std::move(a));
    EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from state is what is checked
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[3], 7);
    EXPECT_EQ(b[0], 0);
  }
  EXPECT_EQ(recycleur.ZonesGardees(), 1);
  EXPECT_EQ(recycleur.OctetsGardes(), 10 * sizeof(int32_t));
}

}  // namespace
}  // namespace korvo
