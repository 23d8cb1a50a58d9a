#include "Librairies/LibrairiesKorvo/MetaInfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace korvo {
namespace {

class TMetaEssaiParent : public TObjetInterfacable {
  KORVO_CLASSE(TMetaEssaiParent, TObjetInterfacable)
};
class TMetaEssaiEnfant : public TMetaEssaiParent {
  KORVO_CLASSE(TMetaEssaiEnfant, TMetaEssaiParent)
};

// Two distinct classes that carry the same name, as two units may declare.
namespace uniteA {
class TMetaHomonyme : public TObjetInterfacable {
  KORVO_CLASSE(TMetaHomonyme, TObjetInterfacable)
};
}  // namespace uniteA
namespace uniteB {
class TMetaHomonyme : public TObjetInterfacable {
  KORVO_CLASSE(TMetaHomonyme, TObjetInterfacable)
};
}  // namespace uniteB

class IMetaEssai : public virtual IInterface {
  KORVO_INTERFACE(IMetaEssai, "{6A1E2B3C-4D5E-4F60-8172-93A4B5C6D7E8}")
};

class TMetaEssaiGeneration : public TObjetInterfacable {
  KORVO_CLASSE(TMetaEssaiGeneration, TObjetInterfacable)
};
class TExtensionEssai : public TObjetInterfacable, public virtual IMetaEssai {
  KORVO_CLASSE(TExtensionEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMetaEssai)
 public:
  TExtensionEssai() : TObjetInterfacable(true) {}
};

constexpr TGUID kGuidEssai = Guid("{0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0}");

TEST(MetaInfo, InterfaceGardeLaPremiereInscription) {
  TRef<IMetaInfo> premier = TSingletonMetaInfo::GetMetaInfo(kGuidEssai, "IPremierNom", {"AliasPremier"});
  TRef<IMetaInfo> second = TSingletonMetaInfo::GetMetaInfo(kGuidEssai, "ISecondNom");
  EXPECT_EQ(premier, second);
  EXPECT_EQ(premier->GetNom(), "IPremierNom");  // the case is kept
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("ipremiernom"), premier);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("ALIASPREMIER"), premier);
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("ISecondNom"));
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(premier.get()), kGuidEssai);
}

TEST(MetaInfo, RegistrerInterfaceUtiliseGuidEtNom) {
  TRef<IMetaInfo> meta = RegistrerInterface<IMetaEssai>();
  EXPECT_EQ(meta->GetNom(), "IMetaEssai");
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(meta.get()), IMetaEssai::IID);
  EXPECT_EQ(RegistrerInterface<IMetaEssai>(), meta);
}

// The registry keeps class meta-information for the life of the process: the lazy creation is watched on a
// table of its own, which starts empty on every run of the test.
TEST(MetaInfo, ClasseCreeeALaPremiereDemande) {
  TListeMetaInfo liste;
  EXPECT_FALSE(liste.GetMetaInfoParNom("tmetaessaienfant"));
  EXPECT_FALSE(liste.GetMetaInfoParNom("TMetaEssaiParent"));
  TRef<IMetaInfoClasse> enfant = liste.GetMetaInfoClasse(TMetaEssaiEnfant::ClasseStatique());
  ASSERT_TRUE(enfant);
  EXPECT_EQ(liste.GetMetaInfoParNom("tmetaessaienfant"), TRef<IMetaInfo>(enfant));
  // The parent's came with it.
  EXPECT_EQ(liste.GetMetaInfoParNom("TMetaEssaiParent"), TRef<IMetaInfo>(enfant->GetMetaInfoParente()));
  EXPECT_EQ(liste.GetMetaInfoClasse(TMetaEssaiEnfant::ClasseStatique()), enfant);
}

TEST(MetaInfo, ClasseChaineeASonParent) {
  TRef<IMetaInfoClasse> enfant = TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiEnfant::ClasseStatique());
  ASSERT_TRUE(enfant);
  EXPECT_EQ(enfant->GetNom(), "TMETAESSAIENFANT");
  EXPECT_EQ(enfant->GetClasse(), TMetaEssaiEnfant::ClasseStatique());
  TRef<IMetaInfoClasse> parent = enfant->GetMetaInfoParente();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent, TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiParent::ClasseStatique()));
  EXPECT_EQ(enfant, TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiEnfant::ClasseStatique()));
  // Up to the root class, whose parent is nil.
  TRef<IMetaInfoClasse> racine = parent;
  while (racine->GetMetaInfoParente()) racine = racine->GetMetaInfoParente();
  EXPECT_EQ(racine->GetClasse(), TObjet::ClasseStatique());
  for (const char* nom : {"TMetaEssaiEnfant", "tmetaessaienfant", "TMETAESSAIENFANT", "tMetaEssaiEnfant"})
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom), TRef<IMetaInfo>(enfant)) << nom;
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
}

TEST(MetaInfo, HomonymesSeparesMaisIntrouvablesParNom) {
  TRef<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(uniteA::TMetaHomonyme::ClasseStatique());
  TRef<IMetaInfoClasse> b = TSingletonMetaInfo::GetMetaInfoClasse(uniteB::TMetaHomonyme::ClasseStatique());
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetClasse(), uniteA::TMetaHomonyme::ClasseStatique());
  EXPECT_EQ(b->GetClasse(), uniteB::TMetaHomonyme::ClasseStatique());
  EXPECT_EQ(a, TSingletonMetaInfo::GetMetaInfoClasse(uniteA::TMetaHomonyme::ClasseStatique()));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("TMetaHomonyme"));
}

TEST(MetaInfo, GuidDonneAUneClasseALaDemande) {
  TRef<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiParent::ClasseStatique());
  TRef<IGuidMetaInfo> g = Supports<IGuidMetaInfo>(meta);
  ASSERT_TRUE(g);
  const TGUID guid = TSingletonMetaInfo::GetGuidMetaInfo(meta.get());
  EXPECT_FALSE(guid.EstNul());
  EXPECT_TRUE(g->GetGuidAffecte());
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(meta.get()), guid);
  // Registered under its GUID: asking for an interface of that GUID answers the class meta-information.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(guid, "Autre"), TRef<IMetaInfo>(meta));
}

TEST(MetaInfo, MetaInfoEstExtensibleEtConnaitSaClasse) {
  TRef<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiParent::ClasseStatique());
  TRef<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(meta);
  ASSERT_TRUE(avec);
  EXPECT_EQ(avec->GetMetaInfoClasse()->GetClasse(), TMetaInfoClasse::ClasseStatique());
  EXPECT_TRUE(Supports<IInterfaceExtensible>(meta));
}

// What may change the answer to a name moves the generation on; looking names up does not.
TEST(MetaInfo, GenerationSuitLesInscriptionsEtExtensions) {
  constexpr TGUID kGuidGeneration = Guid("{3C9D51E2-7A40-4B8E-9F12-6E5D4C3B2A19}");
  TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiParent::ClasseStatique());
  uint64_t avant = TSingletonMetaInfo::Generation();
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("TMetaEssaiParent"));
  TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiParent::ClasseStatique());
  EXPECT_EQ(TSingletonMetaInfo::Generation(), avant);

  TRef<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfo(kGuidGeneration, "IGenerationEssai");
  EXPECT_NE(TSingletonMetaInfo::Generation(), avant);
  avant = TSingletonMetaInfo::Generation();
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(kGuidGeneration, "IGenerationEssai"), meta);  // already known
  EXPECT_EQ(TSingletonMetaInfo::Generation(), avant);

  TSingletonMetaInfo::GetMetaInfoClasse(TMetaEssaiGeneration::ClasseStatique());  // created now
  EXPECT_NE(TSingletonMetaInfo::Generation(), avant);
  avant = TSingletonMetaInfo::Generation();

  TRef<IAvecConteneur> extension(static_cast<IAvecConteneur*>(Creer<TExtensionEssai>().release()));
  EXPECT_TRUE(meta->AttacherExtension(IMetaEssai::IID, extension.get()));
  EXPECT_NE(TSingletonMetaInfo::Generation(), avant);
}

TEST(MetaInfo, VerrouRecursifEtPartage) {
  TVerrouMetaInfo v1;
  TVerrouMetaInfo v2;  // the same thread enters again
  int compteur = 0;
  std::thread autre([&] {
    TVerrouMetaInfo v;
    ++compteur;
  });
  // The other thread waits for the lock while this one holds it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(compteur, 0);
  TSingletonMetaInfo::SortirSectionCritique();
  TSingletonMetaInfo::SortirSectionCritique();
  autre.join();
  EXPECT_EQ(compteur, 1);
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::EntrerSectionCritique();
}

}  // namespace
}  // namespace korvo
