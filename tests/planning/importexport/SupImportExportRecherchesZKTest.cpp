#include "planning/importexport/SupImportExportRecherchesZK.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

class Recherches : public PlanningServi {
 protected:
  const TypeRessource& R(uint32_t ANumero) { return *Xi->XiRessource->Contenu(ANumero); }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom, const std::string& ACode) {
    return Ligne([&] { return ProfesseurCreer(ACode, ANom, APrenom, 0); });
  }
};

TEST_F(Recherches, LesCinqCasDesEnseignants) {
  const uint32_t martin = Professeur("Martin", "", "");
  const uint32_t paul = Professeur("Durand", "Paul", "");
  Professeur("Durand", "Jean", "");
  const uint32_t petit = Professeur("Petit", "", "PT");
  const uint32_t anne = Professeur("Leroy", "Anne", "LA");
  constexpr uint32_t kNouveau = UINT32_MAX;
  struct Cas {
    const char* Titre;
    const char* Nom;
    const char* Code;
    const char* Prenom;
    bool PeutCreer;
    uint32_t Attendu;  // kNouveau: a teacher created with these name, first name and code
    bool Homonyme;
  };
  const Cas cas[] = {
      {"aucun de ce nom", "Nouveau", "NV", "Léa", true, kNouveau, false},
      {"aucun, sans création", "Absent", "", "", false, 0, false},
      {"prénom: le seul de ce nom et prénom", "Durand", "", "Paul", true, paul, false},
      {"prénom: le seul homonyme sans prénom", "Martin", "", "Luc", true, martin, false},
      {"prénom: sinon un homonyme créé", "Durand", "", "Luc", true, kNouveau, true},
      {"prénom et code: exact", "Leroy", "LA", "Anne", true, anne, false},
      {"prénom et code: même prénom, créé homonyme", "Leroy", "LB", "Anne", true, kNouveau, true},
      {"code: le seul de ce code et nom", "Petit", "PT", "", true, petit, false},
      {"code: le seul homonyme sans code", "Martin", "MA", "", true, martin, false},
      {"code: sinon un homonyme créé", "Petit", "PX", "", true, kNouveau, true},
      {"ni l'un ni l'autre: le seul de ce nom", "Martin", "", "", true, martin, false},
      {"ni l'un ni l'autre: plusieurs, homonyme créé", "Durand", "", "", true, kNouveau, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Titre);
    const uint32_t avant = Xi->XiRessource->Nombre();
    bool homonyme = true, cree = true;
    const uint32_t n =
        Ligne([&] { return TrouverOuCreerProfesseur(c.Nom, c.Code, c.Prenom, c.PeutCreer, homonyme, cree); });
    EXPECT_EQ(homonyme, c.Homonyme);
    if (c.Attendu != kNouveau) {
      EXPECT_EQ(n, c.Attendu);
      EXPECT_FALSE(cree);
      EXPECT_EQ(Xi->XiRessource->Nombre(), avant);
      continue;
    }
    EXPECT_TRUE(cree);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Xi->XiRessource->Nombre(), avant + 1);
    EXPECT_EQ(R(n).Genre, korvo::Professeur);
    EXPECT_EQ(R(n).Nom, c.Nom);
    EXPECT_EQ(R(n).Prenom, c.Prenom);
    EXPECT_EQ(R(n).Code, c.Code);
  }
}

TEST_F(Recherches, EnseignantsParCAS) {
  const uint32_t blanc = Professeur("Blanc", "Rose", "BR");
  ASSERT_TRUE(Ligne([&] { return RessourceModifierIdentifiant(blanc, "UID1"); }));
  ASSERT_TRUE(Ligne([&] { return ProfesseurModifierIdentifiantCAS(blanc, TypeLoginChiffre::De("blanc.cas")); }));
  bool homonyme = false, cree = false;
  auto cas = [&](const std::string& ACAS, const std::string& AId, const std::string& ANom, bool AIdentifiants,
                 const std::string& APrenom = {}, const std::string& ACode = {}) {
    return Ligne([&] {
      return TrouverOuCreerProfesseurParCAS(ACAS, AId, ANom, true, homonyme, cree, AIdentifiants, 0, APrenom, ACode);
    });
  };
  EXPECT_EQ(cas("blanc.cas", "UID2", "Blanc", true), 0u);
  EXPECT_EQ(cas("blanc.cas", "UID1", "BLANC", true), blanc);
  EXPECT_EQ(cas("blanc.cas", "", "Noir", true), 0u);
  EXPECT_EQ(cas("blanc.cas", "", "", true, "rose"), blanc);
  EXPECT_EQ(cas("blanc.cas", "", "Blanc", true, "", "XX"), 0u);
  EXPECT_EQ(cas("", "UID1", "blanc", true), blanc);
  EXPECT_FALSE(cree);
  // Unknown: created only where identifiers may be set, the CAS login kept enciphered.
  const uint32_t avant = Xi->XiRessource->Nombre();
  EXPECT_EQ(cas("neuf.cas", "", "Neuf", false), 0u);
  EXPECT_EQ(Xi->XiRessource->Nombre(), avant);
  const uint32_t neuf = cas("neuf.cas", "", "Neuf", true);
  ASSERT_NE(neuf, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(RequetesZK(*Xi)->Professeurs->ProfesseurDeLoginCAS("neuf.cas"), neuf);
  const uint32_t parId = cas("", "UID9", "Vert", true);
  ASSERT_NE(parId, 0u);
  EXPECT_EQ(R(parId).Identifiant, "UID9");
}

TEST_F(Recherches, MatieresParIdentifiant) {
  bool cree = false;
  const uint32_t maths = Ligne([&] { return TrouverOuCreerMatiere("Maths", "MA", "ID-M", cree); });
  ASSERT_NE(maths, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Xi->XiMatiere->Contenu(maths)->Identifiant, "ID-M");
  EXPECT_EQ(Xi->XiMatiere->Contenu(maths)->CouleurMatiere, kCouleurCreationImport);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerMatiere("Physique", "", "ID-M", cree); }), 0u);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerMatiere("", "MB", "ID-M", cree); }), 0u);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerMatiere("Maths", "", "ID-M", cree); }), maths);
  EXPECT_FALSE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerMatiere("", "", "ID-X", cree); }), 0u);
  // Without code, the only subject of that label.
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerMatiereParLibelle("Maths", "", cree); }), maths);
}

TEST_F(Recherches, Ponderations) {
  bool cree = false;
  const uint32_t troisQuarts = Ligne([&] { return TrouverOuCreerPonderation(0.75, cree); });
  ASSERT_NE(troisQuarts, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Xi->XiPonderation->Contenu(troisQuarts)->Numerateur, 3);
  EXPECT_EQ(Xi->XiPonderation->Contenu(troisQuarts)->Denominateur, 4);
  const uint32_t tiers = Ligne([&] { return TrouverOuCreerPonderation(0.3333, cree); });
  ASSERT_NE(tiers, 0u);
  EXPECT_EQ(Xi->XiPonderation->Contenu(tiers)->Numerateur, 333);
  EXPECT_EQ(Xi->XiPonderation->Contenu(tiers)->Denominateur, 1000);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerPonderation(0.75, cree); }), troisQuarts);
  EXPECT_FALSE(cree);
}

TEST_F(Recherches, CouleursDesCreations) {
  bool classe = false, partition = false, partie = false;
  const uint32_t td =
      Ligne([&] { return TrouverOuCreerPromotionOuPartie(TD, "B1", "", "P1", "TD1", "", classe, partition, partie); });
  ASSERT_NE(td, 0u);
  EXPECT_TRUE(classe && partition && partie);
  const uint32_t b1 = TrouverPromotionOuPartie(Classe, "B1", "", "");
  ASSERT_NE(b1, 0u);
  EXPECT_EQ(TrouverPromotionOuPartie(TD, "B1", "P1", "TD1"), td);
  EXPECT_EQ(Xi->XiRelationRessourcePartition->GetPartitionDeRessource(td), TrouverPartition("P1", b1));
  // Found again, nothing created.
  EXPECT_EQ(
      Ligne([&] { return TrouverOuCreerPromotionOuPartie(TD, "B1", "", "P1", "TD1", "", classe, partition, partie); }),
      td);
  EXPECT_FALSE(classe || partition || partie);
  const uint32_t option =
      Ligne([&] { return TrouverOuCreerPromotionOuPartie(Option, "B1", "", "", "O1", "", classe, partition, partie); });
  ASSERT_NE(option, 0u);
  EXPECT_TRUE(partie);
  EXPECT_EQ(TrouverPromotionOuPartie(Option, "B1", "", "O1"), option);
  bool cree = false;
  const uint32_t groupe = Ligne([&] { return TrouverOuCreerGroupe("G1", "", cree); });
  ASSERT_NE(groupe, 0u);
  for (uint32_t n : {b1, td, option, groupe}) EXPECT_EQ(R(n).Couleur, kCouleurCreationImport) << R(n).Nom;
  const uint32_t site = Ligne([&] { return TrouverOuCreerSite("Annexe", cree); });
  ASSERT_NE(site, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Xi->XiSite->Contenu(site)->Couleur, kCouleurSiteCreeImport);
  // A component added once, then found.
  bool ajoutee = false;
  EXPECT_EQ(Ligne([&] { return AjouterComposanteAuGroupe(groupe, b1, ajoutee); }), 0u);
  EXPECT_TRUE(ajoutee);
  EXPECT_NE(Ligne([&] { return AjouterComposanteAuGroupe(groupe, b1, ajoutee); }), 0u);
  EXPECT_FALSE(ajoutee);
}

TEST_F(Recherches, UnCalendrierCreeNAPasDePeriode) {
  bool cree = false;
  const uint32_t calendrier = Ligne([&] { return TrouverOuCreerCalendrier("Semestres", cree); });
  ASSERT_NE(calendrier, 0u);
  EXPECT_TRUE(cree);
  for (uint32_t p : Xi->XiPeriode->Numeros()) EXPECT_NE(Xi->XiPeriode->Contenu(p)->NumeroCalendrier, calendrier);
  const uint32_t periode =
      Ligne([&] { return TrouverOuCreerPeriode("S1", calendrier, DomaineAnneeComplete, 1, cree); });
  ASSERT_NE(periode, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerPeriode("S1", calendrier, DomaineAnneeComplete, 1, cree); }), periode);
  EXPECT_FALSE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerCalendrier("Semestres", cree); }), calendrier);
  EXPECT_FALSE(cree);
}

// A civility service that fails every call, with an exception of the family or a foreign one.
class TCivilitesEnPanne : public TObjetInterfacable, public virtual IServiceCivilite {
  KORVO_CLASSE(TCivilitesEnPanne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceCivilite)
 public:
  explicit TCivilitesEnPanne(bool AEtrangere) : TObjetInterfacable(false), Etrangere(AEtrangere) {}
  void Creer(const std::string&, uint32_t&) override { Lever(); }
  void ModifierNom(uint32_t, const std::string&) override { Lever(); }
  void Supprimer(uint32_t) override { Lever(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Lever();
    return nullptr;
  }
  void Lever() {
    ++Appels;
    if (Etrangere) throw std::runtime_error("panne");
    throw Exception("panne");
  }
  bool Etrangere;
  int Appels = 0;
};

TEST_F(Recherches, UnServiceQuiLeveNeCreeRien) {
  for (bool etrangere : {false, true}) {
    SCOPED_TRACE(etrangere ? "étrangère" : "de la famille");
    TCivilitesEnPanne panne(etrangere);
    TRef<IProxyServiceInvocable> ancien = Liste->GetProxy(IServiceCivilite::IID);
    Liste->AjouterProxy(TRef<IProxyServiceInvocable>(
                            CreerRef<TProxyServiceLocal>(IServiceCivilite::IID, static_cast<IServiceCivilite*>(&panne)))
                            .get());
    const uint32_t avant = Xi->XiCivilite->Nombre();
    bool cree = true;
    uint32_t n = 1;
    EXPECT_NO_THROW(n = TrouverOuCreerCivilite("Maître", cree));
    Liste->SetProxy(IServiceCivilite::IID, ancien.get());
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(cree);
    EXPECT_EQ(panne.Appels, 1);
    EXPECT_EQ(Xi->XiCivilite->Nombre(), avant);
  }
  bool cree = false;
  EXPECT_NE(Ligne([&] { return TrouverOuCreerCivilite("Maître", cree); }), 0u);
  EXPECT_TRUE(cree);
}

TEST_F(Recherches, GroupeDeSallesPleinAgrandi) {
  bool cree = false;
  const uint32_t groupe = Ligne([&] { return TrouverOuCreerGroupeDeSalles("Ateliers", "AT", cree); });
  ASSERT_NE(groupe, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(R(groupe).NombreSalles, 2);
  std::vector<uint32_t> salles;
  for (const char* nom : {"A1", "A2", "A3"})
    salles.push_back(Ligne([&] { return TrouverOuCreerSalle(nom, "", cree); }));
  bool ajoutee = false;
  for (size_t i = 0; i < salles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Ligne([&] { return AjouterSalleAuGroupe(groupe, salles[i], ajoutee); }), 0u);
    EXPECT_TRUE(ajoutee);
    EXPECT_EQ(R(groupe).NombreSalles, i < 2 ? 2 : 3);
  }
  EXPECT_NE(Ligne([&] { return AjouterSalleAuGroupe(groupe, salles[0], ajoutee); }), 0u);
  EXPECT_FALSE(ajoutee);
  EXPECT_EQ(R(groupe).NombreSalles, 3);
  // A room by identifier: refused when both its name and its code differ.
  ASSERT_TRUE(Ligne([&] { return RessourceModifierIdentifiant(salles[0], "S-A1"); }));
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerSalleAvecIdentifiant("Autre", "ZZ", "S-A1", cree); }), 0u);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerSalleAvecIdentifiant("A1", "ZZ", "S-A1", cree); }), salles[0]);
  const uint32_t neuve = Ligne([&] { return TrouverOuCreerSalleAvecIdentifiant("B9", "", "S-B9", cree); });
  ASSERT_NE(neuve, 0u);
  EXPECT_EQ(R(neuve).Identifiant, "S-B9");
}

TEST_F(Recherches, FamillesEtCleUnique) {
  bool cree = false;
  const uint32_t famille = Ligne([&] { return TrouverOuCreerFamille("Filières", GF_Salles, cree); });
  ASSERT_NE(famille, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerFamille("Filières", GF_Professeurs, cree); }), famille);
  EXPECT_FALSE(cree);
  const uint32_t sous = Ligne([&] { return TrouverOuCreerSousFamille("Bois", famille, GF_Professeurs, cree); });
  ASSERT_NE(sous, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerSousFamille("Bois", famille, GF_Classes, cree); }), 0u);
  const uint32_t prof = Professeur("Hêtre", "", "");
  const uint32_t lien = Ligne([&] { return TrouverOuCreerLienFamille(famille, sous, prof, GF_Professeurs, cree); });
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(cree);
  EXPECT_EQ(Ligne([&] { return TrouverOuCreerLienFamille(famille, sous, prof, GF_Professeurs, cree); }), lien);
  EXPECT_FALSE(cree);
  // One-key tables: created once, then found (a country is created with its name as nationality).
  using Recherche = uint32_t (*)(const std::string&, bool&);
  int rang = 0;
  for (Recherche r : {&TrouverOuCreerCivilite, &TrouverOuCreerLieu, &TrouverOuCreerProvince, &TrouverOuCreerPays,
                      &TrouverOuCreerNationalite, &TrouverOuCreerLienParente, &TrouverOuCreerProfession,
                      &TrouverOuCreerSituation, &TrouverOuCreerModaliteAdmission, &TrouverOuCreerTypologieCours}) {
    const std::string valeur = "Valeur " + std::to_string(++rang);
    const uint32_t n = Ligne([&] { return r(valeur, cree); });
    EXPECT_NE(n, 0u) << valeur;
    EXPECT_TRUE(cree) << valeur;
    EXPECT_EQ(Ligne([&] { return r(valeur, cree); }), n);
    EXPECT_FALSE(cree);
  }
}

}  // namespace
}  // namespace korvo::tests
