// The room service: its registration after the resource service's, the number of rooms (each verdict with its
// text), room groups, sites, bookability, the rights of a consultation profile from the network, and refusals that
// leave the base as it was.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ClientOctetsEssai.h"
#include "DeclarationsEssai.h"
#include "RessourcesEssai.h"
#include "planning/entites/ImplServiceZK_Salle.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo::tests {
namespace {

// The staff: the rooms' removal deletes the logistician-room relations asked for, unless Garder.
class TLogisticiensEssai : public TVoisinEssai, public TPersonnelEssaiBase {
  KORVO_INTERFACES(TVoisinEssai, IServicePersonnel)
 public:
  using TVoisinEssai::TVoisinEssai;
  void EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& APersonnels,
                                            const std::vector<uint32_t>& ASalles, TypeOptionOperationTableau) override {
    J.Appel("IServicePersonnel.EnleverLesSallesAssocieesPourTableau", Liste(APersonnels) + " " + Liste(ASalles));
    if (Garder) return;
    for (uint32_t salle : ASalles)
      for (uint32_t n : B.XiRelationLogisticienSalle->Numeros())
        if (B.XiRelationLogisticienSalle->Contenu(n)->NumeroSalle == salle) B.XiRelationLogisticienSalle->Supprimer(n);
  }
  bool Garder = false;
};

// The resource fixture with the room service and the staff double in the base's proxy list.
struct TSallesEssai : TRessourcesEssai {
  TSallesEssai() {
    TRef<IProxyServiceInvocable> proxy(
        korvo::CreerRef<TProxyServiceLocal>(IServicePersonnel::IID, static_cast<IServicePersonnel*>(&Personnel)));
    Liste.AjouterProxy(proxy.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
  }
  ~TSallesEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  // A room of that number of rooms and capacity.
  uint32_t NouvelleSalle(const std::string& ANom, int32_t ANombreSalles = 1, int32_t ACapacite = 0) {
    const uint32_t n = Ressource(Salle, ANom);
    AppelEnTransaction(*Xi, [&] {
      TypeRessource r = Lire(n);
      r.NombreSalles = ANombreSalles;
      r.EffectifSaisi = ACapacite;
      Xi->XiRessource->ModifierArticle(n, r);
    });
    return n;
  }
  uint32_t Site(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiSite->CreerArticle(TypeSite{0, ANom, 0, false}); });
    return n;
  }
  void Logisticien(uint32_t ASalle) {
    AppelEnTransaction(*Xi, [&] {
      TypePersonnel p;
      Xi->XiPersonnel->InitialiserArticle(p);
      p.Nom = "Martin";
      TypeRelationLogisticienSalle r;
      r.NumeroLogisticien = Xi->XiPersonnel->CreerArticle(p);
      r.NumeroSalle = ASalle;
      Xi->XiRelationLogisticienSalle->CreerArticle(r);
    });
  }
  std::vector<uint32_t> Membres(uint32_t AGroupe) {
    return RequetesZK(*Xi)->Salles->ListeSallesDeSalleMultiple(AGroupe);
  }
  // The text of the result the call raises, empty when it returns.
  template <class F>
  std::string Texte(F&& AAppel) {
    try {
      AppelEnTransaction(*Xi, AAppel);
    } catch (const EResultat& ex) {
      return ex.Resultat()->GetTexte();
    }
    return {};
  }
  TAppelsVoisins J;
  TLogisticiensEssai Personnel{*Xi, J};
  TRef<TServiceSalle> Salles{TServiceInvocable::CreerService<TServiceSalle>(&Liste, nullptr, Xi.get())};
};

TEST(ServiceSalle, EnregistrementApresLeServiceRessource) {
  TSallesEssai e;
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceSalle::IID));
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSalle>();
  ASSERT_EQ(info->GetNombreMethodes(), 72);
  const std::map<int32_t, std::string> places = {{3, "CreerRessource"},
                                                 {63, "ModifierTelephoneTableau"},
                                                 {64, "Creer"},
                                                 {65, "ModifierNBSalleDuTableau"},
                                                 {70, "DissocierLesSallesDuGroupe"},
                                                 {71, "ModifierAccessibleALaReservationTableau"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  VerifierDeclarationsNumeros(
      info.get(), {
                      {"CreerRessource", "ANumeroPartition", e.Xi->XiPartition},
                      {"Creer", "ANumeroCree", e.Xi->XiRessource},
                      {"ModifierNBSalleDuTableau", "ATableauRessources.Elements", e.Xi->XiRessource},
                      {"ModifierNombreSalles", "ANumeroRessource", e.Xi->XiRessource},
                      {"ModifierSite", "ANumeroRessource", e.Xi->XiRessource},
                      {"ModifierSite", "ANumeroSite", e.Xi->XiSite},
                      {"ModifierSiteDuTableau", "ATableauRessources.Elements", e.Xi->XiRessource},
                      {"ModifierSiteDuTableau", "ANumeroSite", e.Xi->XiSite},
                      {"ModifierGroupeDeSalleDuTableau", "ATableauSalles.Elements", e.Xi->XiRessource},
                      {"ModifierGroupeDeSalleDuTableau", "ANumeroGroupe", e.Xi->XiRessource},
                      {"DissocierLesSallesDuGroupe", "ANumeroRessource", e.Xi->XiRessource},
                      {"ModifierAccessibleALaReservationTableau", "ATableauRessources.Elements", e.Xi->XiRessource},
                  });
  // A grey single room of that capacity.
  uint32_t salle = 0;
  AppelEnTransaction(*e.Xi, [&] { e.Salles->Creer("B12", "Salle B12", 30, salle); });
  ASSERT_NE(salle, 0u);
  EXPECT_EQ(e.Lire(salle).Genre, korvo::Salle);
  EXPECT_EQ(e.Lire(salle).Couleur, 8421504);
  EXPECT_EQ(e.Lire(salle).EffectifSaisi, 30);
  EXPECT_EQ(e.Lire(salle).NombreSalles, 1);
}

// Each verdict on a fresh room, with the text it raises; a refusal changes nothing.
TEST(ServiceSalle, NombreDeSallesSelonLeVerdict) {
  TSallesEssai e;
  using S = TypeDomaine;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t groupe3 = e.NouvelleSalle("G3", 3);  // holds one room
  const uint32_t membre = e.NouvelleSalle("M1");
  e.Contenir(groupe3, membre);
  const uint32_t plein = e.NouvelleSalle("G4", 4);  // holds three rooms
  for (const char* n : {"X", "Y", "Z"}) e.Contenir(plein, e.NouvelleSalle(n));
  const uint32_t deuxCours = e.NouvelleSalle("D", 3);  // two placed courses at one place in common weeks
  e.Cours({deuxCours}, 3, 2, S::Intervalle(1, 10));
  e.Cours({deuxCours}, 4, 2, S::Intervalle(5, 12));
  const uint32_t deuxFois = e.NouvelleSalle("DD", 3);  // twice in one course
  e.Cours({deuxFois, deuxFois}, 60, 2, S::Intervalle(1, 10));
  struct TCas {
    const char* Nom;
    uint32_t Salle;
    int32_t Nombre;
    std::string Texte;
    int32_t Apres;
  } cas[] = {
      {"zéro", e.NouvelleSalle("S0"), 0, "Modification impossible", 1},
      {"négatif", e.NouvelleSalle("S-"), -2, "Modification impossible", 1},
      {"pas une salle", prof, 2, "Contexte d'appel incorrect", -1},
      {"même nombre", e.NouvelleSalle("S1"), 1, "", 1},
      {"devient groupe", e.NouvelleSalle("S2"), 3, "", 3},
      {"groupe agrandi", e.NouvelleSalle("G2", 2), 5, "", 5},
      {"groupe réduit", groupe3, 2, "", 2},
      {"groupe vide devient simple", e.NouvelleSalle("GV", 3), 1, "", 1},
      {"déjà dans un groupe", membre, 2, "La ressource est déjà dans un groupe", 1},
      {"trop faible", plein, 2, "Le nombre de salles est trop faible", 4},
      {"plus d'une salle", deuxFois, 1, "Plus d'une salle est utilisée", 3},
      {"simultanée", deuxCours, 1, "Plus d'une salle simultanée", 3},
      {"groupe non vide", groupe3, 1, "Le groupe de salles est non vide", 2},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const uint64_t avant = EmpreintePlanning(*e.Xi);
    EXPECT_EQ(e.Texte([&] { e.Salles->ModifierNombreSalles(k.Salle, k.Nombre); }), k.Texte);
    if (k.Apres >= 0) EXPECT_EQ(e.Lire(k.Salle).NombreSalles, k.Apres);
    if (!k.Texte.empty()) EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  }
  // The batch: one outcome per room under the resource table.
  const uint32_t a = e.NouvelleSalle("A"), b = e.NouvelleSalle("B");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Salles->ModifierNBSalleDuTableau({a, membre, b}, 2, OOT_ContinuerSiErreur); });
  ASSERT_TRUE(r);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(e.Lire(a).NombreSalles, 2);
  EXPECT_EQ(e.Lire(b).NombreSalles, 2);
  EXPECT_EQ(e.Lire(membre).NombreSalles, 1);
}

// A single room with a logistician becomes a group once the logistician is detached; when the detachment leaves
// him attached, nothing is written and the call says so.
TEST(ServiceSalle, LogisticiensDetachesAvantLeGroupe) {
  TSallesEssai e;
  const uint32_t salle = e.NouvelleSalle("L");
  e.Logisticien(salle);
  const uint32_t logisticien = e.Xi->XiRelationLogisticienSalle->ListeLogisticiensDeSalle(salle).at(0);
  const std::string appel = "IServicePersonnel.EnleverLesSallesAssocieesPourTableau([" + std::to_string(logisticien) +
                            "] [" + std::to_string(salle) + "])";
  e.Personnel.Garder = true;
  const uint64_t avant = EmpreintePlanning(*e.Xi);
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierNombreSalles(salle, 2); }), "Modification impossible");
  EXPECT_TRUE(e.J.A(appel));
  EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  e.Personnel.Garder = false;
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierNombreSalles(salle, 2); }), "");
  EXPECT_EQ(e.Lire(salle).NombreSalles, 2);
  EXPECT_TRUE(e.Xi->XiRelationLogisticienSalle->ListeLogisticiensDeSalle(salle).empty());
}

// Membership: room count and capacity limits, a move between groups, detaching with group 0, and the group of a
// failing array left as it was.
TEST(ServiceSalle, GroupesDeSalles) {
  TSallesEssai e;
  const uint32_t groupe = e.NouvelleSalle("G", 3, 30);  // holds two rooms
  const uint32_t a = e.NouvelleSalle("A", 1, 40), b = e.NouvelleSalle("B", 1, 40);
  e.Contenir(groupe, a);
  e.Contenir(groupe, b);
  const uint32_t autre = e.NouvelleSalle("H", 4, 10);
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Salles;
    uint32_t Groupe;
    std::string Texte;
  } cas[] = {
      {"deux de trop",
       {e.NouvelleSalle("C", 1, 40), e.NouvelleSalle("D", 1, 40)},
       groupe,
       "Le nombre de salles est trop faible"},
      {"capacité 20 contre 30",
       {e.NouvelleSalle("E", 1, 20)},
       groupe,
       "Cette salle a une capacité insuffisante pour "
       "appartenir au groupe."},
      {"pas un groupe", {e.NouvelleSalle("F")}, e.NouvelleSalle("S"), "Le nombre de salles est trop faible"},
      {"pas une salle", {e.Ressource(Professeur, "P")}, autre, "Contexte d'appel incorrect"},
      {"le groupe lui-même", {autre}, autre, "Contexte d'appel incorrect"},
      {"capacité illimitée", {e.NouvelleSalle("I", 1, 0)}, groupe, ""},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const uint64_t avant = EmpreintePlanning(*e.Xi);
    EXPECT_EQ(e.Texte([&] { e.Salles->ModifierGroupeDeSalleDuTableau(k.Salles, k.Groupe, OOT_ContinuerSiErreur); }),
              k.Texte);
    if (!k.Texte.empty()) EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  }
  ASSERT_EQ(e.Membres(groupe).size(), 3u);
  // The second room of the array is too small for the group: the whole array is undone, the first room included.
  const uint32_t petite = e.NouvelleSalle("J", 1, 5);
  const uint64_t avant = EmpreintePlanning(*e.Xi);
  EXPECT_EQ(e.Texte([&] {
    e.Salles->ModifierGroupeDeSalleDuTableau({a, petite}, autre, {});
  }),
            "Cette salle a une capacité insuffisante pour appartenir au groupe.");
  EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  EXPECT_EQ(e.Membres(groupe).size(), 3u);
  // A move detaches from the first group.
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierGroupeDeSalleDuTableau({a}, autre, {}); }), "");
  EXPECT_EQ(e.Membres(autre), std::vector<uint32_t>{a});
  EXPECT_EQ(e.Membres(groupe).size(), 2u);
  // Group 0 detaches only.
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierGroupeDeSalleDuTableau({a, b}, 0, {}); }), "");
  EXPECT_TRUE(e.Membres(autre).empty());
  EXPECT_EQ(e.Membres(groupe).size(), 1u);
  // Dissociation: the remaining room set free, the number kept; a single room refused.
  EXPECT_EQ(e.Texte([&] { e.Salles->DissocierLesSallesDuGroupe(groupe); }), "");
  EXPECT_TRUE(e.Membres(groupe).empty());
  EXPECT_EQ(e.Lire(groupe).NombreSalles, 3);
  EXPECT_EQ(e.Texte([&] { e.Salles->DissocierLesSallesDuGroupe(a); }), "Modification impossible");
  // Then the group may become a single room.
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierNombreSalles(groupe, 1); }), "");
}

// The site of a group goes to its rooms; the same site changes nothing; site 0 and a missing site are refused.
TEST(ServiceSalle, SiteEtReservation) {
  TSallesEssai e;
  const uint32_t nord = e.Site("Nord"), sud = e.Site("Sud");
  const uint32_t groupe = e.NouvelleSalle("G", 3);
  const uint32_t a = e.NouvelleSalle("A"), b = e.NouvelleSalle("B"), seule = e.NouvelleSalle("S");
  e.Contenir(groupe, a);
  e.Contenir(groupe, b);
  const uint32_t prof = e.Ressource(Professeur, "P");
  AppelEnTransaction(*e.Xi, [&] { e.Salles->ModifierSite(groupe, nord); });
  for (uint32_t n : {groupe, a, b}) EXPECT_EQ(e.Lire(n).NumeroSite, nord) << n;
  EXPECT_EQ(e.Lire(seule).NumeroSite, 0u);
  for (uint32_t site : {0u, 99999u}) {
    const uint64_t avant = EmpreintePlanning(*e.Xi);
    EXPECT_THROW(AppelEnTransaction(*e.Xi, [&] { e.Salles->ModifierSite(a, site); }), EExceptionArticleInexistant);
    EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  }
  EXPECT_EQ(e.Texte([&] { e.Salles->ModifierSite(prof, sud); }), "Contexte d'appel incorrect");
  // The batch: the teacher fails, the rooms move, each under the resource table.
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Salles->ModifierSiteDuTableau({seule, prof, a}, sud, OOT_ContinuerSiErreur); });
  ASSERT_TRUE(r);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(e.Lire(seule).NumeroSite, sud);
  EXPECT_EQ(e.Lire(a).NumeroSite, sud);

  // Bookability: written only when it changes; a teacher fails.
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Salles->ModifierAccessibleALaReservationTableau({seule, prof}, true, OOT_ContinuerSiErreur);
  });
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_TRUE(e.Lire(seule).AccessibleALaReservation);
  const uint64_t avant = EmpreintePlanning(*e.Xi);
  AppelEnTransaction(
      *e.Xi, [&] { r = e.Salles->ModifierAccessibleALaReservationTableau({seule}, true, OOT_AnnulerSiErreur); });
  EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  AppelEnTransaction(
      *e.Xi, [&] { r = e.Salles->ModifierAccessibleALaReservationTableau({seule}, false, OOT_AnnulerSiErreur); });
  EXPECT_FALSE(e.Lire(seule).AccessibleALaReservation);
}

// A consultation profile, through the argument bytes: every change refused, the base unchanged.
TEST_F(ServiceRessourceDroits, SallesRefuseesAUnProfilDeConsultation) {
  TRef<TServiceSalle> salles = TServiceInvocable::CreerService<TServiceSalle>(&e.Liste, nullptr, e.Xi.get());
  const uint32_t groupe = e.SalleMultiple("G", 3);
  const uint32_t a = e.Ressource(Salle, "A"), b = e.Ressource(Salle, "B");
  e.Contenir(groupe, a);
  uint32_t site = 0;
  AppelEnTransaction(*e.Xi, [&] { site = e.Xi->XiSite->CreerArticle(TypeSite{0, "Nord", 0, false}); });
  Connecter(UtilisateurTousDroits(GA_Consult));
  TRef<IServiceSalle> client = ClientOctets<IServiceSalle>(&e.Liste);
  const uint64_t avant = EmpreintePlanning(*e.Xi);
  const std::function<void()> appels[] = {
      [&] { client->ModifierNombreSalles(b, 2); },
      [&] { client->ModifierSite(a, site); },
      [&] { client->ModifierGroupeDeSalleDuTableau({b}, groupe, OOT_AnnulerSiErreur); },
      [&] { client->DissocierLesSallesDuGroupe(groupe); },
  };
  for (const auto& appel : appels) EXPECT_EQ(e.Refus(appel), "TResultatBaseDroitsInsuffisants");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = client->ModifierNBSalleDuTableau({b}, 2, OOT_ContinuerSiErreur); });
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  AppelEnTransaction(*e.Xi, [&] {
    r = client->ModifierAccessibleALaReservationTableau({a, b}, true, OOT_ContinuerSiErreur);
  });
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  EXPECT_EQ(RequetesZK(*e.Xi)->Salles->ListeSallesDeSalleMultiple(groupe), std::vector<uint32_t>{a});
}

}  // namespace
}  // namespace korvo::tests
