// The establishment service: creation from the table's defaults, the setters (values stored unchanged, the kind
// checked first, 0 clearing it), the export folder (an administrator's, absolute without ".."), the remote guard,
// and refused writes that leave the base as it was.
#include "planning/entites/ImplServiceZK_Etablissement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/schema/TableZK_Etablissements.h"

namespace korvo::tests {
namespace {

class ServiceEtablissement : public EntitesServies {
 protected:
  ServiceEtablissement() {
    E = Creer(1, "0750001A");
    AppelEnTransaction(*Xi, [&] {
      TypeGenreEtablissement g;
      g.Libelle = "Lycée";
      Genre = Xi->XiGenreEtablissement->CreerArticle(g);
    });
  }
  uint32_t Creer(uint32_t ARang, const std::string& ANumeroRNE) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ARang, ANumeroRNE, n); });
    return n;
  }
  const TypeEtablissement& Lu(uint32_t AEtablissement) { return *Xi->XiEtablissement->Contenu(AEtablissement); }
  // A user of the base's administrators' group.
  uint32_t Administrateur() {
    for (uint32_t g : base.Groupes()->Numeros().Items())
      if (base.Groupes()->Contenu(g)->Autorisations == GA_Admin) return Utilisateur(g);
    ADD_FAILURE() << "pas de groupe d'administrateurs";
    return 0;
  }

  TRef<IServiceEtablissement> Service{korvo::ServiceEtablissement(*Liste)};
  uint32_t E = 0, Genre = 0;
};

TEST_F(ServiceEtablissement, ContratEtAccesseurs) {
  TXiEtablissement* xi = Xi->XiEtablissement;
  VerifierContrat<IServiceEtablissement>(
      "{5D981312-A820-4519-BA00-D48C38EBEC75}",
      {"Creer", "ModifierNom", "ModifierRang", "ModifierAdresse", "ModifierGenreEtablissement", "ModifierNumeroRNE",
       "ModifierCP", "ModifierVille", "ModifierTelSecretariat", "ModifierFax", "ModifierOrigineConstruction",
       "ModifierCheminExportTaviron", "ModifierNumeroHebergement"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierNom", "ANumeroEtablissement", xi},
       {"ModifierGenreEtablissement", "ANumeroEtablissement", xi},
       {"ModifierGenreEtablissement", "ANumeroGenreEtablissement", Xi->XiGenreEtablissement},
       {"ModifierCheminExportTaviron", "ANumeroEtablissement", xi},
       {"ModifierNumeroHebergement", "ANumeroEtablissement", xi}});
  ASSERT_NE(dynamic_cast<TServiceEtablissement*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceEtablissement(*Xi).get(), Service.get());
}

// From the table's defaults: two establishments may share a name; an RNE number is the table's unique key.
TEST_F(ServiceEtablissement, Creation) {
  const uint32_t f = Creer(0, "0750002B");
  EXPECT_EQ(Lu(E).RangEtablissement, 1u);
  EXPECT_EQ(Lu(E).NumeroRNE, "0750001A");
  EXPECT_EQ(Lu(f).RangEtablissement, 0u);
  for (uint32_t n : {E, f}) {
    EXPECT_EQ(Lu(n).Nom, TXiEtablissement::NomParDefaut());
    EXPECT_EQ(Lu(n).OrigineConstruction, OC_NouvelleBase);
    EXPECT_EQ(Lu(n).NumeroGenreEtablissement, 0u);
  }
  const auto avant = Articles(Xi->XiEtablissement);
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer(1, "0750001A", cree); }),
            "Exception: Erreur : création de l'article impossible");
  EXPECT_EQ(Articles(Xi->XiEtablissement), avant);
}

TEST_F(ServiceEtablissement, ChampsModifies) {
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
    std::function<bool(const TypeEtablissement&)> Lu;
  };
  const std::vector<Cas> cas = {
      {"nom", [&](uint32_t n) { Service->ModifierNom(n, " Lycée Hugo "); },
       [](const TypeEtablissement& e) { return e.Nom == " Lycée Hugo "; }},
      {"rang", [&](uint32_t n) { Service->ModifierRang(n, 0); },
       [](const TypeEtablissement& e) { return e.RangEtablissement == 0; }},
      {"adresse", [&](uint32_t n) { Service->ModifierAdresse(n, "1 rue A"); },
       [](const TypeEtablissement& e) { return e.Adresse == "1 rue A"; }},
      {"genre", [&](uint32_t n) { Service->ModifierGenreEtablissement(n, Genre); },
       [&](const TypeEtablissement& e) { return e.NumeroGenreEtablissement == Genre; }},
      {"genre effacé", [&](uint32_t n) { Service->ModifierGenreEtablissement(n, 0); },
       [](const TypeEtablissement& e) { return e.NumeroGenreEtablissement == 0; }},
      {"RNE", [&](uint32_t n) { Service->ModifierNumeroRNE(n, "x"); },
       [](const TypeEtablissement& e) { return e.NumeroRNE == "x"; }},
      {"code postal", [&](uint32_t n) { Service->ModifierCP(n, "75 001"); },
       [](const TypeEtablissement& e) { return e.CP == "75 001"; }},
      {"ville", [&](uint32_t n) { Service->ModifierVille(n, "Paris"); },
       [](const TypeEtablissement& e) { return e.Ville == "Paris"; }},
      {"secrétariat", [&](uint32_t n) { Service->ModifierTelSecretariat(n, "01"); },
       [](const TypeEtablissement& e) { return e.TelSecretariat == "01"; }},
      {"fax", [&](uint32_t n) { Service->ModifierFax(n, "02"); },
       [](const TypeEtablissement& e) { return e.Fax == "02"; }},
      {"origine", [&](uint32_t n) { Service->ModifierOrigineConstruction(n, OC_AUTRE); },
       [](const TypeEtablissement& e) { return e.OrigineConstruction == OC_AUTRE; }},
      {"hébergement", [&](uint32_t n) { Service->ModifierNumeroHebergement(n, "H1"); },
       [](const TypeEtablissement& e) { return e.NumeroHebergement == "H1"; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { c.Appel(E); }), "");
    EXPECT_TRUE(c.Lu(Lu(E)));
    for (uint32_t n : {0u, 4242u}) EXPECT_EQ(Refus([&] { c.Appel(n); }), "Exception: Article inexistant");
  }
  // A kind that does not exist: refused, the establishment as it was.
  const auto avant = Articles(Xi->XiEtablissement);
  EXPECT_EQ(Refus([&] { Service->ModifierGenreEtablissement(E, 4242); }), "Exception: Article inexistant");
  EXPECT_EQ(Articles(Xi->XiEtablissement), avant);
}

// The export folder is a folder of the server: empty, or absolute without ".."; stored as given.
TEST_F(ServiceEtablissement, CheminExportation) {
  struct Cas {
    std::string Chemin;
    bool Accepte;
  };
  for (const Cas& c : std::vector<Cas>{{"/srv/exports", true},
                                       {"", true},
                                       {"/srv/exports/", true},
                                       {"../x", false},
                                       {"exports", false},
                                       {"/srv/../etc", false},
                                       {"/srv/exports/..", false}}) {
    SCOPED_TRACE(c.Chemin);
    const std::string avant = Lu(E).CheminExportationTaviron;
    const std::string refus = Refus([&] { Service->ModifierCheminExportTaviron(E, c.Chemin); });
    EXPECT_EQ(refus, c.Accepte ? "" : "TResultatBaseContexteIncorrect");
    EXPECT_EQ(Lu(E).CheminExportationTaviron, c.Accepte ? c.Chemin : avant);
  }
}

// From the network: a user who may modify the base; the export folder an administrator.
TEST_F(ServiceEtablissement, DroitsDistants) {
  const auto avant = Articles(Xi->XiEtablissement);
  const auto refuse = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
    EXPECT_EQ(Articles(Xi->XiEtablissement), avant);
  };
  uint32_t cree = 0;
  Connecter(Consultation);
  refuse([&] { Distant<IServiceEtablissement>()->Creer(1, "0750009Z", cree); });
  refuse([&] { Distant<IServiceEtablissement>()->ModifierNom(E, "Hugo"); });
  Connecter(Modification);
  refuse([&] { Distant<IServiceEtablissement>()->ModifierCheminExportTaviron(E, "/srv/exports"); });
  Distant<IServiceEtablissement>()->ModifierNom(E, "Hugo");
  EXPECT_EQ(Lu(E).Nom, "Hugo");
  Connecter(Administrateur());
  Distant<IServiceEtablissement>()->ModifierCheminExportTaviron(E, "/srv/exports");
  EXPECT_EQ(Lu(E).CheminExportationTaviron, "/srv/exports");
}

TEST_F(ServiceEtablissement, EcritureRefuseeLaisseLaBaseIntacte) {
  const auto avant = Articles(Xi->XiEtablissement);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiEtablissement->SetDelegue(refus.get());
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer(1, "0750003C", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { Service->ModifierNom(E, "Hugo"); }), "Exception: écriture refusée");
  Xi->XiEtablissement->SetDelegue(nullptr);
  EXPECT_EQ(Articles(Xi->XiEtablissement), avant);
}

}  // namespace
}  // namespace korvo::tests
