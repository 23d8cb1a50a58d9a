// The module service over a served base: its contract, creation and changes, copies (distinct names, code, subjects,
// families; one missing among several), the deletion refused while a curriculum includes the module and done in
// cascade once it does not, a failing deletion that leaves the base as it was, and the rights of a call from the
// network.
#include "planning/entites/ImplServiceZK_Module.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CursusEssai.h"
#include "DeclarationsEssai.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo::tests {
namespace {

class ServiceModule : public CursusServis {
 protected:
  const TypeModule& LeModule(uint32_t AModule) { return *Xi->XiModule->Contenu(AModule); }
};

TEST_F(ServiceModule, ContratEtAccesseurs) {
  TXiModule* modules = Xi->XiModule;
  VerifierContrat<IServiceModule>(
      "{F816C161-4206-45AA-9F49-C1C62EFB4BD5}",
      {"Creer", "CreerAvecCode", "Dupliquer", "DupliquerTableau", "ModifierLibelle", "ModifierCode", "ModifierProprio",
       "ModifierProprioTableau", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", modules},
       {"CreerAvecCode", "ANumeroCree", modules},
       {"Dupliquer", "ANumeroModuleADupliquer", modules},
       {"Dupliquer", "ANumeroCree", modules},
       {"DupliquerTableau", "ATableauModules.Elements", modules},
       {"DupliquerTableau", "AModulesCrees.Elements", modules},
       {"ModifierLibelle", "ANumeroModule", modules},
       {"ModifierCode", "ANumeroModule", modules},
       {"ModifierProprio", "ANumeroModule", modules},
       {"ModifierProprio", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"ModifierProprioTableau", "ATableauModules.Elements", modules},
       {"ModifierProprioTableau", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"Supprimer", "ANumeroModule", modules},
       {"SupprimerTableau", "ATableauModules.Elements", modules}});
  ASSERT_NE(dynamic_cast<TServiceModule*>(ServiceM.get()), nullptr);
  EXPECT_EQ(korvo::ServiceModule(*Xi).get(), ServiceM.get());
}

TEST_F(ServiceModule, CreationEtModifications) {
  uint32_t a = 0, b = 0;
  AppelEnTransaction(*Xi, [&] {
    ServiceM->Creer("Sciences", a);
    ServiceM->CreerAvecCode("Lettres", "LET", b);
    ServiceM->ModifierLibelle(a, "Sciences dures");
    ServiceM->ModifierCode(a, "SD");
  });
  EXPECT_EQ(LeModule(a), (TypeModule{LeModule(a).Ident, "Sciences dures", "SD", LeModule(a).Proprietaire}));
  EXPECT_EQ(LeModule(b).Libelle, "Lettres");
  EXPECT_EQ(LeModule(b).Code, "LET");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceM->ModifierProprioTableau({a, b}, 0, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(LeModule(a).Proprietaire, 0u);
  const uint32_t inexistant = 9999;
  VerifierRefus(Xi->XiModule,
                {{"libellé", [&] { ServiceM->ModifierLibelle(inexistant, "X"); }, "Exception: Article inexistant"},
                 {"code", [&] { ServiceM->ModifierCode(inexistant, "X"); }, "Exception: Article inexistant"},
                 {"propriétaire", [&] { ServiceM->ModifierProprio(inexistant, 0); }, "Exception: Article inexistant"},
                 {"copie", [&] { ServiceM->Dupliquer(inexistant, a); }, "Exception: Article inexistant"},
                 {"suppression", [&] { ServiceM->Supprimer(inexistant); }, "Exception: Article inexistant"}});
  // The label and code pair is unique.
  uint32_t n = 0;
  EXPECT_NE(Refus([&] { ServiceM->CreerAvecCode("Lettres", "LET", n); }), "");
  EXPECT_EQ(Refus([&] { ServiceM->CreerAvecCode("Lettres", "LET2", n); }), "");
}

// Two copies take distinct copy labels among the modules of the code, keep the code, and take the subject rows
// (nature, quotas, a choice label of their own) and the families of their source; one missing module among two gives
// the one copy.
TEST_F(ServiceModule, Copies) {
  const uint32_t m = Module("Sciences", "S");
  Quotite(Ligne(Physique, ApportModule, m), CM, 45);
  const uint32_t langues = Libelle("Langues");
  Ligne(Maths, ApportModule, m, langues);
  Ligne(Chimie, ApportModule, m, langues);
  Ranger(GF_Modules, m);
  const auto source = Description(ApportModule, m);
  ASSERT_EQ(source.size(), 3u);
  Module("Sciences - Copie", "AUTRE");
  V copies;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceM->DupliquerTableau({m, m}, copies, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_LT(copies[0], copies[1]);
  const std::string libelles[] = {"Sciences - Copie", "Sciences - Copie  (2)"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(libelles[i]);
    EXPECT_EQ(LeModule(copies[i]).Libelle, libelles[i]);
    EXPECT_EQ(LeModule(copies[i]).Code, "S");
    EXPECT_EQ(Description(ApportModule, copies[i]), source);
    const V libelles = LibellesDe(ApportModule, copies[i]);
    ASSERT_EQ(libelles.size(), 1u);
    EXPECT_NE(libelles[0], langues);
    EXPECT_EQ(Familles(GF_Modules, copies[i]), V{SousFamille});
  }
  EXPECT_NE(LibellesDe(ApportModule, copies[0]), LibellesDe(ApportModule, copies[1]));
  const uint32_t inexistant = 9999;
  AppelEnTransaction(*Xi, [&] { r = ServiceM->DupliquerTableau({m, inexistant}, copies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{inexistant});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(LeModule(copies[0]).Libelle, "Sciences - Copie  (3)");
  uint32_t seule = 0;
  AppelEnTransaction(*Xi, [&] { ServiceM->Dupliquer(m, seule); });
  EXPECT_EQ(LeModule(seule).Libelle, "Sciences - Copie  (4)");
}

// Refused while a curriculum includes it; once removed from the curriculum, the module goes with its subject rows
// (their quotas, the choices left on them, their label) and its family links.
TEST_F(ServiceModule, Suppression) {
  const uint32_t a = Cursus("Licence");
  const uint32_t m = Module("Sciences"), n = Module("Lettres");
  uint32_t relation = 0;
  AppelEnTransaction(*Xi, [&] { ServiceC->AjouterModule(a, m, relation); });
  const uint32_t langues = Libelle("Langues");
  const uint32_t physique = Ligne(Physique, ApportModule, m, langues);
  const uint32_t quotite = Quotite(physique, CM);
  const uint32_t quotiteN = Quotite(Ligne(Physique, ApportModule, n), CM);
  // Choices written straight, by a follower of another curriculum: removing m from a does not take them.
  const uint32_t suivi = Suivi(ClasseA, Cursus("Master"));
  const uint32_t choix = Personnalisation(suivi, quotite), choixN = Personnalisation(suivi, quotiteN);
  Ranger(GF_Modules, m);
  Ranger(GF_Modules, n);
  const uint64_t avant = EmpreintePlanning(*Xi);
  EXPECT_EQ(TexteRefus(*Xi, [&] { ServiceM->Supprimer(m); }), "Suppression impossible");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  AppelEnTransaction(*Xi, [&] { ServiceC->EnleverModule(a, m); });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceM->SupprimerTableau({m}, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  EXPECT_FALSE(Xi->XiModule->ArticleExiste(m));
  EXPECT_TRUE(MatieresDe(ApportModule, m).empty());
  EXPECT_FALSE(Xi->XiMatiereCursus->ArticleExiste(physique));
  EXPECT_FALSE(Xi->XiApportCursus->ArticleExiste(quotite));
  EXPECT_FALSE(Xi->XiPersonnalisationCursus->ArticleExiste(choix));
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(langues));
  EXPECT_TRUE(Familles(GF_Modules, m).empty());
  EXPECT_EQ(MatieresDe(ApportModule, n), V{Physique});
  EXPECT_TRUE(Xi->XiApportCursus->ArticleExiste(quotiteN));
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ArticleExiste(choixN));
  EXPECT_EQ(Familles(GF_Modules, n), V{SousFamille});
}

// A deletion that fails part way (its subject rows, their quota and its family links gone, then the module itself
// refused while a course of a curriculum it left still names it) leaves the base as it was.
TEST_F(ServiceModule, UneSuppressionEnEchecNeLaisseRien) {
  const uint32_t a = Cursus("Licence");
  const uint32_t m = Module("Sciences");
  Inclure(a, m);
  AppelEnTransaction(*Xi, [&] {
    const uint32_t cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    Xi->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, cours, a, m});
  });
  AppelEnTransaction(*Xi, [&] { ServiceC->EnleverModule(a, m); });
  const uint32_t ligne = Ligne(Physique, ApportModule, m, Libelle("Langues"));
  Quotite(ligne, CM);
  Ranger(GF_Modules, m);
  const uint64_t avant = EmpreintePlanning(*Xi);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceM->SupprimerTableau({m}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{m});
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  // Alone, the deletion fails at the module itself, once the rows and links went.
  EXPECT_EQ(Refus([&] { ServiceM->Supprimer(m); }), "Exception: Tentative de suppression d'un article référencé");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_TRUE(Xi->XiMatiereCursus->ArticleExiste(ligne));
  EXPECT_EQ(Familles(GF_Modules, m), V{SousFamille});
}

// From the network, a consultation user is refused every change before anything is written; a user with every
// right is served.
TEST_F(ServiceModule, Droits) {
  const uint32_t m = Module("Sciences");
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(Consultation);
  uint32_t n = 0;
  V copies;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceModule>()->Creer("Lettres", n); }},
      {"création avec code", [&] { Distant<IServiceModule>()->CreerAvecCode("Lettres", "L", n); }},
      {"copie", [&] { Distant<IServiceModule>()->Dupliquer(m, n); }},
      {"libellé", [&] { Distant<IServiceModule>()->ModifierLibelle(m, "X"); }},
      {"code", [&] { Distant<IServiceModule>()->ModifierCode(m, "X"); }},
      {"propriétaire", [&] { Distant<IServiceModule>()->ModifierProprio(m, 0); }},
      {"suppression", [&] { Distant<IServiceModule>()->Supprimer(m); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  const std::function<TRef<IResultat>()> lots[] = {
      [&] { return Distant<IServiceModule>()->DupliquerTableau({m}, copies, OOT_ContinuerSiErreur); },
      [&] { return Distant<IServiceModule>()->ModifierProprioTableau({m}, 0, OOT_ContinuerSiErreur); },
      [&] { return Distant<IServiceModule>()->SupprimerTableau({m}, OOT_ContinuerSiErreur); },
  };
  for (const auto& lot : lots) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = lot(); });
    VerifierTousRefuses(r, V{m});
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);

  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceModule>()->CreerAvecCode("Lettres", "L", n);
    Distant<IServiceModule>()->Dupliquer(m, n);
  });
  EXPECT_EQ(LeModule(n).Libelle, "Sciences - Copie");
}

}  // namespace
}  // namespace korvo::tests
