// The programme and programme-content services over a served base: their contracts, the copy names, copies made
// whole or not at all, the positions of the contents, the service associations, the deletions in cascade and the
// remote guard.
#include "planning/entites/ImplServiceZK_Programme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "ProgrammesEssai.h"
#include "ServicesVoisinsEssai.h"
#include "planning/entites/ImplServiceZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_Matiere.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

using ServiceProgramme = ProgrammesServis;

TEST_F(ServiceProgramme, ContratsEtAccesseurs) {
  TXiProgramme* programmes = Xi->XiProgramme;
  TXiProgrammeContenu* contenus = Xi->XiProgrammeContenu;
  VerifierContrat<IServiceProgramme>("{D0F63B52-8A17-4C9E-B245-1E7A3D96C08F}",
                                     {"Creer", "DupliquerTableau", "ModifierNom", "SupprimerTableau",
                                      "AssocierUnService", "EnleverLeServiceAssocie", "EnleverLeServiceAssocieI"},
                                     {{"Creer", "ANumeroRessource", Xi->XiRessource},
                                      {"Creer", "ANumeroCree", programmes},
                                      {"DupliquerTableau", "ATableauProgramme.Elements", programmes},
                                      {"DupliquerTableau", "ATableauProgrammeDupliques.Elements", programmes},
                                      {"ModifierNom", "ANumeroProgramme", programmes},
                                      {"SupprimerTableau", "ATableauProgrammes.Elements", programmes},
                                      {"AssocierUnService", "ANumeroProgramme", programmes},
                                      {"AssocierUnService", "ATableauRessource.Elements", Xi->XiRessource},
                                      {"AssocierUnService", "ATableauProf.Elements", Xi->XiRessource},
                                      {"AssocierUnService", "ANumeroMatiere", Xi->XiMatiere},
                                      {"EnleverLeServiceAssocie", "ANumeroProgramme", programmes}});
  VerifierContrat<IServiceProgrammeContenu>(
      "{8E4D2F61-B07A-4C39-9D52-A16C38E7F0B4}",
      {"Creer", "CreerXNouveaux", "DupliquerTableau", "ModifierNom", "ModifierDescription", "ModifierNoOrdre",
       "ModifierNbSeance", "SupprimerTableau"},
      {{"Creer", "ANumeroProgramme", programmes},
       {"Creer", "ANumeroCree", contenus},
       {"CreerXNouveaux", "ANumeroProgramme", programmes},
       {"CreerXNouveaux", "ANumerosCrees.Elements", contenus},
       {"DupliquerTableau", "ATableauProgrammeContenu.Elements", contenus},
       {"DupliquerTableau", "ATableauProgrammeContenuDupliques.Elements", contenus},
       {"ModifierNom", "ANumeroProgrammeContenu", contenus},
       {"ModifierDescription", "ANumeroProgrammeContenu", contenus},
       {"ModifierNoOrdre", "ANumeroProgrammeContenu", contenus},
       {"ModifierNbSeance", "ANumeroProgrammeContenu", contenus},
       {"SupprimerTableau", "ATableauProgrammeContenus.Elements", contenus}});
  EXPECT_NE(dynamic_cast<TServiceProgramme*>(Programmes.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceProgrammeContenu*>(Contenus.get()), nullptr);
  EXPECT_EQ(korvo::ServiceProgramme(*Xi).get(), Programmes.get());
  EXPECT_EQ(ServiceProgrammeContenu(*Xi).get(), Contenus.get());
}

// The copy's name: the name, " - Copie", then "  (n)" while a programme of the resource bears the candidate; a long
// name is shortened so that the suffix (its trailing blank included, then trimmed) stays within 40 characters.
TEST_F(ServiceProgramme, NomsDesCopies) {
  const std::string long40(40, 'a');
  const struct {
    const char* Cas;
    std::string Nom;
    std::vector<std::string> Pris;  // programmes of the resource beside the source
    std::string Copie;
  } cas[] = {
      {"premier candidat", "Maths", {}, "Maths - Copie"},
      {"deuxième candidat", "Physique", {"Physique - Copie"}, "Physique - Copie  (2)"},
      {"troisième candidat", "Chimie", {"Chimie - Copie", "Chimie - Copie  (2)"}, "Chimie - Copie  (3)"},
      {"nom de 40 caractères", long40, {}, std::string(31, 'a') + " - Copie"},
      {"nom de 40 caractères, deuxième",
       std::string(40, 'b'),
       {std::string(31, 'b') + " - Copie"},
       std::string(27, 'b') + " - Copie  (2)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t source = Programme(Prof, c.Nom);
    for (const std::string& pris : c.Pris) Programme(Prof, pris);
    // Another resource's programme of the copy's name does not count.
    Programme(Prof2, c.Copie);
    V copies;
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = Programmes->DupliquerTableau({source}, copies, OOT_ContinuerSiErreur); });
    EXPECT_EQ(r, nullptr);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Xi->XiProgramme->Contenu(copies[0])->Nom, c.Copie);
    EXPECT_EQ(Xi->XiProgramme->Contenu(copies[0])->NoRessource, Prof);
    EXPECT_LE(c.Copie.size(), 40u);
  }
}

// A copy takes the contents (name, description, lessons, position) and attaches their documents to the copies; the
// copies are answered ascending.
TEST_F(ServiceProgramme, CopieComplete) {
  const uint32_t a = Programme(Prof, "A"), b = Programme(Prof, "B");
  const uint32_t k1 = Contenu(a, "Intro"), k2 = Contenu(a, "Suite");
  AppelEnTransaction(*Xi, [&] {
    Contenus->ModifierDescription(k2, "Les vecteurs");
    Contenus->ModifierNbSeance(k2, 3);
    Contenus->ModifierNoOrdre(k1, 5, false);
  });
  const uint32_t d = Document(Prof, "cours.pdf", k2);
  V copies;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Programmes->DupliquerTableau({b, a}, copies, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_LT(copies[0], copies[1]);
  const uint32_t copieA = ProgrammeNomme(Prof, "A - Copie");
  EXPECT_NE(ProgrammeNomme(Prof, "B - Copie"), 0u);
  EXPECT_EQ(Plan(copieA), Plan(a));
  EXPECT_EQ(Plan(copieA), (std::vector<std::string>{"2:Suite", "5:Intro"}));
  const V contenusCopie = Xi->XiProgrammeContenu->ChercherParNoProgramme(copieA);
  EXPECT_EQ(LeContenu(contenusCopie[0]).Description, "Les vecteurs");
  EXPECT_EQ(LeContenu(contenusCopie[0]).NbSeance, 3);
  EXPECT_EQ(LeContenu(contenusCopie[1]).NbSeance, 1);
  EXPECT_EQ(Attaches(d), (V{k2, contenusCopie[0]}));
}

// A programme whose copy fails (a document cannot be attached) leaves nothing of it and is listed among the failures;
// the others are copied.
TEST_F(ServiceProgramme, UneCopieEnEchecNeLaisseRien) {
  const uint32_t a = Programme(Prof, "A"), b = Programme(Prof, "B");
  const uint32_t k = Contenu(a, "Intro");
  Contenu(a, "Suite");
  Contenu(b, "Seul");
  Document(Prof, "cours.pdf", k);
  TAppelsVoisins appels;
  appels.Lever = {"IServiceDocumentJoint.AjouterAuProgrammeContenu"};
  TDocumentJointEssai refus(*Xi, appels);
  const TRef<IProxyServiceInvocable> reel = Liste->GetProxy(IServiceDocumentJoint::IID);
  const TRef<IProxyServiceInvocable> remplacant(
      CreerRef<TProxyServiceLocal>(IServiceDocumentJoint::IID, static_cast<IServiceDocumentJoint*>(&refus)));
  Liste->AjouterProxy(remplacant.get());
  const auto programmes = Articles(Xi->XiProgramme);
  const auto contenus = Articles(Xi->XiProgrammeContenu);
  V copies;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Programmes->DupliquerTableau({a, b}, copies, OOT_ContinuerSiErreur); });
  Liste->AjouterProxy(reel.get());
  const TBilanTableau bilan(r);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Echecs, V{a});
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(appels.Appels.size(), 1u);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Xi->XiProgramme->Contenu(copies[0])->Nom, "B - Copie");
  EXPECT_EQ(ProgrammeNomme(Prof, "A - Copie"), 0u);
  EXPECT_EQ(Articles(Xi->XiProgramme).size(), programmes.size() + 1);
  EXPECT_EQ(Articles(Xi->XiProgrammeContenu).size(), contenus.size() + 1);
  EXPECT_EQ(Plan(copies[0]), std::vector<std::string>{"1:Seul"});
}

// New contents take the next position; CreerXNouveaux names them after the text and the free numbers.
TEST_F(ServiceProgramme, CreationDesContenus) {
  const uint32_t a = Programme(Prof, "A"), b = Programme(Prof, "B");
  Contenu(a, "Intro");
  V crees;
  AppelEnTransaction(*Xi, [&] { Contenus->CreerXNouveaux(a, 3, "T", crees); });
  EXPECT_EQ(crees.size(), 3u);
  EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
  EXPECT_EQ(Plan(a), (std::vector<std::string>{"1:Intro", "2:T 1", "3:T 2", "4:T 3"}));
  EXPECT_EQ(LeContenu(crees[0]).NbSeance, 1);
  EXPECT_EQ(LeContenu(crees[0]).Description, "");
  // A name the programme holds is passed over.
  Contenu(b, "T 2");
  AppelEnTransaction(*Xi, [&] { Contenus->CreerXNouveaux(b, 2, "T", crees); });
  EXPECT_EQ(Plan(b), (std::vector<std::string>{"1:T 2", "2:T 1", "3:T 3"}));
  // None: nothing, not even a missing programme looked at.
  AppelEnTransaction(*Xi, [&] { Contenus->CreerXNouveaux(b + 100, 0, "T", crees); });
  EXPECT_TRUE(crees.empty());
  uint32_t n = 7;
  EXPECT_EQ(Refus([&] { Contenus->Creer(b + 100, "X", n); }), "Exception: Article inexistant");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Refus([&] { Contenus->CreerXNouveaux(b + 100, 1, "T", crees); }), "Exception: Article inexistant");
  // The same name twice in a programme: the unique key refuses it.
  EXPECT_NE(Refus([&] { Contenus->Creer(a, "Intro", n); }), "");
}

// A copied content is named "Cours" and the first free number whatever its name, takes the next position, the
// description, lessons and documents of its source.
TEST_F(ServiceProgramme, CopieDeContenus) {
  const uint32_t a = Programme(Prof, "A");
  const uint32_t k = Contenu(a, "Intro"), l = Contenu(a, "Cours 1");
  AppelEnTransaction(*Xi, [&] {
    Contenus->ModifierDescription(k, "Rappels");
    Contenus->ModifierNbSeance(k, 2);
  });
  const uint32_t d = Document(Prof, "cours.pdf", k);
  V copies;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Contenus->DupliquerTableau({k, l}, copies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r, nullptr);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(Plan(a), (std::vector<std::string>{"1:Intro", "2:Cours 1", "3:Cours 2", "4:Cours 3"}));
  EXPECT_EQ(LeContenu(copies[0]).Description, "Rappels");
  EXPECT_EQ(LeContenu(copies[0]).NbSeance, 2);
  EXPECT_EQ(Attaches(d), (V{k, copies[0]}));
  // A missing content: nothing copied.
  const auto avant = Articles(Xi->XiProgrammeContenu);
  EXPECT_EQ(Refus([&] {
              std::ignore = Contenus->DupliquerTableau({k, l + 100}, copies, OOT_ContinuerSiErreur);
            }),
            "Exception: Article inexistant");
  EXPECT_EQ(Articles(Xi->XiProgrammeContenu), avant);
}

TEST_F(ServiceProgramme, Positions) {
  const uint32_t a = Programme(Prof, "A");
  V k;
  AppelEnTransaction(*Xi, [&] { Contenus->CreerXNouveaux(a, 4, "K", k); });
  const struct {
    const char* Cas;
    uint32_t Contenu;
    int32_t Position;
    bool Echange;
    std::vector<std::string> Plan;
  } cas[] = {
      {"échange avec une position prise", k[0], 3, true, {"1:K 3", "2:K 2", "3:K 1", "4:K 4"}},
      {"échange vers une position libre", k[1], 9, true, {"1:K 3", "2:K 2", "3:K 1", "4:K 4"}},
      {"sans échange", k[3], 1, false, {"1:K 3", "1:K 4", "2:K 2", "3:K 1"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] { Contenus->ModifierNoOrdre(c.Contenu, c.Position, c.Echange); });
    EXPECT_EQ(Plan(a), c.Plan);
  }
}

// Deleting the content at position 2 of 4 leaves 1, 2, 3; its document attachments go, the document stays.
TEST_F(ServiceProgramme, SuppressionDeContenus) {
  const uint32_t a = Programme(Prof, "A");
  V k;
  AppelEnTransaction(*Xi, [&] { Contenus->CreerXNouveaux(a, 4, "K", k); });
  const uint32_t d = Document(Prof, "cours.pdf", k[1]);
  AppelEnTransaction(*Xi, [&] { Documents->AjouterAuProgrammeContenu(d, k[3]); });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Contenus->SupprimerTableau({k[1], k[1]}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{k[1]});
  EXPECT_EQ(Plan(a), (std::vector<std::string>{"1:K 1", "2:K 3", "3:K 4"}));
  EXPECT_EQ(Attaches(d), V{k[3]});
  EXPECT_TRUE(Xi->XiDocumentJoint->ArticleExiste(d));
}

// Associations take the smallest free number; removing one by its number keeps the others; the programme, the
// subject and every resource must exist.
TEST_F(ServiceProgramme, Associations) {
  const uint32_t a = Programme(Prof, "A"), b = Programme(Prof, "B");
  const auto ident = [&](uint32_t AProgramme) {
    V idents;
    for (uint32_t n : Xi->XiRelationProgrammeRessource->ChercherParNumeroProgramme(AProgramme))
      idents.push_back(Xi->XiRelationProgrammeRessource->Contenu(n)->IdentRPR);
    return idents;
  };
  AppelEnTransaction(*Xi, [&] {
    Programmes->AssocierUnService(a, {Classe3A}, {Prof}, Maths);
    Programmes->AssocierUnService(a, {Classe3A}, {Prof2}, Maths);
    Programmes->AssocierUnService(b, {}, {Prof}, Maths);
  });
  EXPECT_EQ(ident(a), (V{1, 1, 2, 2}));
  EXPECT_EQ(ident(b), V{3});
  AppelEnTransaction(*Xi, [&] { Programmes->EnleverLeServiceAssocieI(1); });
  EXPECT_EQ(ident(a), (V{2, 2}));
  AppelEnTransaction(*Xi, [&] { Programmes->AssocierUnService(b, {Classe3A}, {}, Maths); });
  EXPECT_EQ(ident(b), (V{1, 3}));
  VerifierRefus(
      Xi->XiRelationProgrammeRessource,
      {{"programme", [&] { Programmes->AssocierUnService(b + 100, {}, {Prof}, Maths); },
        "Exception: Article inexistant"},
       {"matière", [&] { Programmes->AssocierUnService(a, {}, {Prof}, Maths + 100); }, "Exception: Article inexistant"},
       {"professeur",
        [&] {
          Programmes->AssocierUnService(a, {Classe3A}, {Prof, 999}, Maths);
        },
        "Exception: Article inexistant"},
       {"enlever d'un programme inexistant", [&] { Programmes->EnleverLeServiceAssocie(b + 100); },
        "Exception: Article inexistant"}});
  AppelEnTransaction(*Xi, [&] { Programmes->EnleverLeServiceAssocie(a); });
  EXPECT_TRUE(ident(a).empty());
  EXPECT_EQ(ident(b), (V{1, 3}));
}

// A programme goes with its associations, its contents and their attachments; its documents stay. A missing one is
// listed.
TEST_F(ServiceProgramme, SuppressionDeProgrammes) {
  const uint32_t a = Programme(Prof, "A"), b = Programme(Prof, "B");
  const uint32_t k = Contenu(a, "Intro"), l = Contenu(b, "Intro");
  Contenu(a, "Suite");
  const uint32_t d = Document(Prof, "cours.pdf", k);
  AppelEnTransaction(*Xi, [&] {
    Documents->AjouterAuProgrammeContenu(d, l);
    Programmes->AssocierUnService(a, {Classe3A}, {Prof}, Maths);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Programmes->SupprimerTableau({a, a + 100}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{a + 100});
  EXPECT_FALSE(Xi->XiProgramme->ArticleExiste(a));
  EXPECT_TRUE(Xi->XiRelationProgrammeRessource->ChercherParNumeroProgramme(a).empty());
  EXPECT_TRUE(Xi->XiProgrammeContenu->ChercherParNoProgramme(a).empty());
  EXPECT_EQ(Attaches(d), V{l});
  EXPECT_EQ(Plan(b), std::vector<std::string>{"1:Intro"});
  // Renamed, then refused a name its resource already holds.
  AppelEnTransaction(*Xi, [&] { Programmes->ModifierNom(b, "Algèbre"); });
  EXPECT_EQ(Xi->XiProgramme->Contenu(b)->Nom, "Algèbre");
  const uint32_t c = Programme(Prof, "C");
  EXPECT_NE(Refus([&] { Programmes->ModifierNom(c, "Algèbre"); }), "");
  EXPECT_EQ(Xi->XiProgramme->Contenu(c)->Nom, "C");
}

// From the network, a consultation user is refused every change before anything is written; a user who may
// modify the base is served.
TEST_F(ServiceProgramme, GardeDistante) {
  const uint32_t a = Programme(Prof, "A");
  const uint32_t k = Contenu(a, "Intro");
  const auto programmes = Articles(Xi->XiProgramme);
  const auto contenus = Articles(Xi->XiProgrammeContenu);
  Connecter(Consultation);
  uint32_t n = 0;
  V copies;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceProgramme>()->Creer(Prof, "B", n); }},
      {"nom", [&] { Distant<IServiceProgramme>()->ModifierNom(a, "B"); }},
      {"association", [&] { Distant<IServiceProgramme>()->AssocierUnService(a, {}, {Prof}, Maths); }},
      {"dissociation", [&] { Distant<IServiceProgramme>()->EnleverLeServiceAssocie(a); }},
      {"dissociation par numéro", [&] { Distant<IServiceProgramme>()->EnleverLeServiceAssocieI(1); }},
      {"contenu créé", [&] { Distant<IServiceProgrammeContenu>()->Creer(a, "X", n); }},
      {"contenus créés", [&] { Distant<IServiceProgrammeContenu>()->CreerXNouveaux(a, 2, "X", copies); }},
      {"contenu copié",
       [&] { std::ignore = Distant<IServiceProgrammeContenu>()->DupliquerTableau({k}, copies, OOT_AnnulerSiErreur); }},
      {"contenu renommé", [&] { Distant<IServiceProgrammeContenu>()->ModifierNom(k, "X"); }},
      {"description", [&] { Distant<IServiceProgrammeContenu>()->ModifierDescription(k, "X"); }},
      {"position", [&] { Distant<IServiceProgrammeContenu>()->ModifierNoOrdre(k, 2, false); }},
      {"séances", [&] { Distant<IServiceProgrammeContenu>()->ModifierNbSeance(k, 2); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiProgramme), programmes);
  EXPECT_EQ(Articles(Xi->XiProgrammeContenu), contenus);
  EXPECT_TRUE(Xi->XiRelationProgrammeRessource->Numeros().Items().empty());
  // A batch from the network lists each element refused.
  const std::function<TRef<IResultat>()> lots[] = {
      [&] { return Distant<IServiceProgramme>()->DupliquerTableau({a}, copies, OOT_ContinuerSiErreur); },
      [&] { return Distant<IServiceProgramme>()->SupprimerTableau({a}, OOT_ContinuerSiErreur); },
  };
  for (const auto& lot : lots) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = lot(); });
    VerifierTousRefuses(r, V{a});
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi,
                     [&] { r = Distant<IServiceProgrammeContenu>()->SupprimerTableau({k}, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, V{k});
  EXPECT_EQ(Articles(Xi->XiProgramme), programmes);
  EXPECT_EQ(Articles(Xi->XiProgrammeContenu), contenus);

  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceProgramme>()->Creer(Prof, "B", n);
    std::ignore = Distant<IServiceProgramme>()->DupliquerTableau({a}, copies, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Xi->XiProgramme->Contenu(n)->Nom, "B");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Plan(copies[0]), std::vector<std::string>{"1:Intro"});
}

}  // namespace
}  // namespace korvo::tests
