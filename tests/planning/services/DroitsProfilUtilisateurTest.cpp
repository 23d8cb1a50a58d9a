// The rights of user profiles over a real user base: the profile record and its set, the masks by group kind, the
// older-version rule and its marker written back, the guarded group operations (a counting group service shows
// which reach the user base), the current user's rights and kind, and a change applied at the next call.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DroitsProfilEssai.h"
#include "JournauxEssai.h"
#include "ListeBasesEssai.h"
#include "bases/ListeNetBases.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_DroitsUtilisateur.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

std::string EnHexa(const std::vector<uint8_t>& octets) {
  static const char chiffres[] = "0123456789ABCDEF";
  std::string s;
  for (uint8_t o : octets) s += {chiffres[o >> 4], chiffres[o & 15]};
  return s;
}

std::set<int> Elements(const TypeDroitsProfilUtilisateur& droits) {
  std::set<int> r;
  TypeDroitsProfilUtilisateur copie = droits;
  for (int32_t p = 0; p < kNombreDroitsProfil; ++p)
    if (ChampDroitProfil(copie, p)) r.insert(ElementDroitProfil(p));
  return r;
}

std::set<int> ElementsDe(const TypeEnsembleDroits& ensemble) {
  std::set<int> r;
  for (int32_t p = 0; p < kNombreDroitsProfil; ++p)
    if (ensemble.Contient(ElementDroitProfil(p))) r.insert(ElementDroitProfil(p));
  return r;
}

TEST(DroitsProfilRecord, PositionsElementsEtConversions) {
  std::set<int> elements;
  for (int32_t p = 0; p < kNombreDroitsProfil; ++p) elements.insert(ElementDroitProfil(p));
  EXPECT_EQ(elements.size(), 78u);
  EXPECT_EQ(ElementDroitProfil(0), 1);
  EXPECT_EQ(ElementDroitProfil(56), 54);
  EXPECT_EQ(ElementDroitProfil(77), 152);
  // A set of this version (element 54 present) converts both ways unchanged over the profile's elements.
  TypeEnsembleDroits ensemble = TypeEnsembleDroits::De({{1, 1}, {11, 11}, {54, 54}, {151, 152}});
  const TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(ensemble);
  EXPECT_TRUE(droits.UsageExclusif && droits.ModifierProfesseurs && droits.MarqueurFormat && droits.Imports);
  EXPECT_FALSE(droits.PlacementAutomatique);
  EXPECT_EQ(DroitsEnEnsemble(droits), ensemble);
}

TEST(DroitsProfilRecord, RegleVersionAnterieure) {
  struct Cas {
    std::vector<std::pair<uint8_t, uint8_t>> stocke;
    std::set<int> ajoutes;  // beyond the older-version set
  };
  const std::set<int> anterieure = ElementsDe(DroitsVersionAnterieure());
  for (const Cas& c : {Cas{{{60, 60}}, {}}, Cas{{{1, 1}}, {27, 33}}, Cas{{{2, 2}}, {24, 25}}}) {
    TypeEnsembleDroits stocke;
    for (const auto& [a, b] : c.stocke) stocke.AjouterIntervalle(a, b);
    std::set<int> attendu = anterieure;
    attendu.insert(c.ajoutes.begin(), c.ajoutes.end());
    for (const auto& [a, b] : c.stocke) attendu.insert(a);
    EXPECT_EQ(Elements(EnsembleEnDroits(stocke)), attendu) << int{c.stocke[0].first};
  }
}

TEST(DroitsProfilRecord, DroitsParDefautOctetPourOctet) {
  EXPECT_EQ(EnHexa(DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Admin))),
            "FEFFFFFFFFFFFFFFFF030000000000000000C001000000000000000000000000");
  EXPECT_EQ(EnHexa(DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif))),
            "FEFFFFFFC3FDFFFFFB020000000000000000C001000000000000000000000000");
  for (TypeGenreAutorisation genre : {GA_ModifRestreinte, GA_Consult})
    EXPECT_EQ(EnHexa(DroitsEnTableauOctets(DroitsParDefautAutorisation(genre))),
              "000000000000FCC0FB000000F000000000000000000000000000000000000000");
}

TEST_F(DroitsProfil, MasquesSelonLeGenreDuGroupe) {
  const std::vector<uint8_t> tout = DroitsEnTableauOctets(TousLesDroits());
  const std::set<int> restreint = ElementsDe(MasqueRestreint());
  const std::set<int> administrateur = ElementsDe(MasqueAdministrateur());
  EXPECT_EQ(Elements(LireDroitsGroupe(Groupe(GA_Consult, tout))), restreint);
  EXPECT_EQ(Elements(LireDroitsGroupe(Groupe(GA_ModifRestreinte, tout))), restreint);
  EXPECT_EQ(Elements(LireDroitsGroupe(Groupe(GA_Modif, tout))), administrateur);
  // A missing group grants nothing.
  EXPECT_EQ(Elements(LireDroitsGroupe(9999)), std::set<int>{54});
  // A consultation group of an older version gains no right beyond its mask.
  EXPECT_EQ(Elements(LireDroitsGroupe(Groupe(GA_Consult, std::vector<uint8_t>(32, 0)))), (std::set<int>{54, 103}));
}

TEST_F(DroitsProfil, TableauCourtNAccordeQueSesOctets) {
  const uint32_t groupe = Groupe(GA_Modif, std::vector<uint8_t>(10, 0xFF));
  const std::set<int> elements = Elements(LireDroitsGroupe(groupe));
  EXPECT_TRUE(elements.count(73));
  EXPECT_TRUE(std::all_of(elements.begin(), elements.end(), [](int e) { return e < 80; }));
  EXPECT_EQ(Elements(LireDroitsGroupe(Groupe(GA_Modif, {}))), std::set<int>{54});
}

TEST_F(DroitsProfil, VersionAnterieureEtMarqueurReecrit) {
  // Elements 1 and 2, without 54.
  const uint32_t groupe = Groupe(GA_Modif, DroitsEnTableauOctets(TypeEnsembleDroits::De({{1, 2}})));
  const TypeDroitsProfilUtilisateur lu = LireDroitsGroupe(groupe);
  EXPECT_TRUE(lu.CreerMatieres && lu.PlacementAutomatique && lu.RepartirSalles && lu.CreerCours && lu.SupprimerCours);
  EXPECT_TRUE(lu.MarqueurFormat);
  ASSERT_TRUE(EnregistrerDroitsGroupe(groupe, lu));
  EXPECT_TRUE(TableauOctetsEnDroits(OctetsGroupe(groupe)).Contient(kDroitMarqueurFormat));
  EXPECT_EQ(LireDroitsGroupe(groupe), lu);
  // A record whose marker field is clear is still written with the marker: it does not read back as older.
  TypeDroitsProfilUtilisateur sansMarqueur;
  sansMarqueur.ModifierSalles = true;
  ASSERT_TRUE(EnregistrerDroitsGroupe(groupe, sansMarqueur));
  EXPECT_EQ(Elements(LireDroitsGroupe(groupe)), (std::set<int>{23, 54}));
}

TEST_F(DroitsProfil, OperationsSurGroupesGardees) {
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  const uint32_t modif = Groupe(GA_Modif, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif)));
  TServiceGroupeCompteur* compteur = Compter();
  TypeDroitsProfilUtilisateur droits;
  droits.CreerSalles = true;
  EXPECT_FALSE(EnregistrerDroitsGroupe(admin, droits));
  EXPECT_FALSE(ModifierAutorisationGroupe(admin, GA_Consult));
  EXPECT_FALSE(ModifierAutorisationGroupe(modif, GA_Modif));
  EXPECT_FALSE(ModifierAutorisationGroupe(9999, GA_Consult));
  EXPECT_FALSE(ModifierDroitsGroupeUtilisateurs(modif, GCM_VESK, OctetsGroupe(modif)));
  EXPECT_EQ(compteur->Appels, 0);
  EXPECT_TRUE(ModifierAutorisationGroupe(modif, GA_Consult));
  EXPECT_TRUE(EnregistrerDroitsGroupe(modif, droits));
  // Another length is a change.
  std::vector<uint8_t> long_ = OctetsGroupe(modif);
  long_.push_back(0);
  EXPECT_TRUE(ModifierDroitsGroupeUtilisateurs(modif, GCM_VESK, long_));
  EXPECT_TRUE(ModifierDeconnexionAutomatiqueGroupe(modif, true, 60));
  EXPECT_EQ(compteur->Appels, 4);
  // An exception is answered false.
  EXPECT_FALSE(RenommerGroupeUtilisateurs(modif, "X"));
}

// Every false answer of a group operation leaves one journal line naming it; a true answer leaves none.
TEST_F(DroitsProfil, OperationsRefuseesJournalisees) {
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  const uint32_t modif = Groupe(GA_Modif, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif)));
  // Written once in this version's form, the same rights are then unchanged.
  ASSERT_TRUE(EnregistrerDroitsGroupe(modif, LireDroitsGroupe(modif)));
  TJournalCapture capture;
  const std::vector<TEvenementJournal>& lignes = capture.journaux->Evenements;
  EXPECT_TRUE(RenommerGroupeUtilisateurs(modif, "Renommé"));
  EXPECT_TRUE(ModifierDeconnexionAutomatiqueGroupe(modif, true, 0));
  EXPECT_EQ(base.Groupes()->Contenu(modif)->Nom, "Renommé");
  EXPECT_TRUE(lignes.empty());
  TServiceGroupeCompteur* compteur = Compter();
  const struct {
    const char* operation;
    bool (*appel)(uint32_t, uint32_t);
    const char* raison;  // empty: the exception's message
  } cas[] = {
      {"ModifierAutorisationGroupe", [](uint32_t a, uint32_t) { return ModifierAutorisationGroupe(a, GA_Consult); },
       "groupe d'administration"},
      {"ModifierAutorisationGroupe", [](uint32_t, uint32_t m) { return ModifierAutorisationGroupe(m, GA_Modif); },
       "type inchangé"},
      {"ModifierAutorisationGroupe", [](uint32_t, uint32_t) { return ModifierAutorisationGroupe(9999, GA_Consult); },
       "groupe inexistant"},
      {"ModifierDroitsGroupeUtilisateurs",
       [](uint32_t, uint32_t m) { return EnregistrerDroitsGroupe(m, LireDroitsGroupe(m)); }, "droits inchangés"},
      {"RenommerGroupeUtilisateurs", [](uint32_t, uint32_t m) { return RenommerGroupeUtilisateurs(m, "X"); }, "refusé"},
  };
  for (const auto& c : cas) {
    const size_t avant = lignes.size();
    EXPECT_FALSE(c.appel(admin, modif)) << c.operation << " " << c.raison;
    ASSERT_EQ(lignes.size(), avant + 1) << c.raison;
    EXPECT_EQ(lignes.back().Categorie, "Base");
    EXPECT_EQ(lignes.back().Information, c.operation);
    EXPECT_EQ(lignes.back().Detail, c.raison);
  }
  EXPECT_EQ(compteur->Appels, 0);
  // Without a group service every operation answers false with one line.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  const size_t avant = lignes.size();
  uint32_t cree = 0;
  EXPECT_FALSE(CreerGroupeUtilisateurs("Sans service", GA_Modif, {}, {}, cree));
  EXPECT_FALSE(SupprimerGroupeUtilisateurs(modif, false));
  EXPECT_FALSE(ModifierDeconnexionAutomatiqueGroupe(modif, false, 60));
  ASSERT_EQ(lignes.size(), avant + 3);
  EXPECT_EQ(lignes.back().Information, "ModifierDeconnexionAutomatiqueGroupe");
  EXPECT_EQ(cree, 0u);
}

TEST_F(DroitsProfil, SupprimerGroupeEtSesUtilisateurs) {
  const uint32_t groupe = Groupe(GA_Modif, {});
  const uint32_t u1 = Utilisateur(groupe), u2 = Utilisateur(groupe), autre = Utilisateur(Groupe(GA_Consult, {}));
  EXPECT_TRUE(SupprimerGroupeUtilisateurs(groupe, true));
  EXPECT_FALSE(base.Groupes()->ArticleExiste(groupe));
  EXPECT_FALSE(base.Utilisateurs()->ArticleExiste(u1));
  EXPECT_FALSE(base.Utilisateurs()->ArticleExiste(u2));
  EXPECT_TRUE(base.Utilisateurs()->ArticleExiste(autre));
  const uint32_t g2 = Groupe(GA_Modif, {});
  const uint32_t u3 = Utilisateur(g2);
  EXPECT_TRUE(SupprimerGroupeUtilisateurs(g2, false));
  EXPECT_TRUE(base.Utilisateurs()->ArticleExiste(u3));
  uint32_t cree = 0;
  EXPECT_TRUE(CreerGroupeUtilisateurs("Nouveau", GA_Consult, {}, {}, cree));
  EXPECT_NE(cree, 0u);
}

TEST_F(DroitsProfil, UtilisateurCourant) {
  const uint32_t consult = Groupe(GA_Consult, DroitsEnTableauOctets(TousLesDroits()));
  const uint32_t lecteur = Utilisateur(consult);
  const uint32_t errant = Utilisateur(0);
  // The server's own work: the administrator mask; an identifier the users table does not hold: restricted.
  Connecter(0);
  EXPECT_EQ(Elements(LireDroitsUtilisateurCourant()), ElementsDe(MasqueAdministrateur()));
  EXPECT_EQ(AutorisationUtilisateurCourant(), GA_Modif);
  ConnecterIdent(987654);
  EXPECT_EQ(Elements(LireDroitsUtilisateurCourant()), ElementsDe(MasqueRestreint()));
  EXPECT_EQ(AutorisationUtilisateurCourant(), GA_Modif);
  Connecter(lecteur);
  EXPECT_EQ(Elements(LireDroitsUtilisateurCourant()), ElementsDe(MasqueRestreint()));
  EXPECT_EQ(AutorisationUtilisateurCourant(), GA_Consult);
  EXPECT_FALSE(DroitModifierCours());
  // Without a group on this data server: the administrator mask, kind GA_Modif.
  Connecter(errant);
  EXPECT_EQ(Elements(LireDroitsUtilisateurCourant()), ElementsDe(MasqueAdministrateur()));
  EXPECT_EQ(AutorisationUtilisateurCourant(), GA_Modif);
  // The super user: the administration group's rights.
  Connecter(base.Utilisateurs()->NumeroSuperviseur());
  EXPECT_EQ(AutorisationUtilisateurCourant(), GA_Admin);
  EXPECT_EQ(LireDroitsUtilisateurCourant(), LireDroitsGroupe(base.Groupes()->NumeroGroupeAdministration()));
}

// Each getter answers its field of the current user's record, older-version sets and masks included.
TEST_F(DroitsProfil, AccesseursSelonLEnregistrement) {
  struct TAccesseur {
    bool TypeDroitsProfilUtilisateur::*Champ;
    bool (*Lire)();
  };
#define KORVO_RIEN(champ, element)
#define KORVO_ACCESSEUR(champ, element, getter) {&TypeDroitsProfilUtilisateur::champ, &getter},
  const TAccesseur accesseurs[] = {KORVO_DROITS_PROFIL(KORVO_RIEN, KORVO_ACCESSEUR)};
#undef KORVO_ACCESSEUR
#undef KORVO_RIEN
  const uint32_t ancien = Groupe(GA_Modif, DroitsEnTableauOctets(TypeEnsembleDroits::De({{1, 2}})));
  const uint32_t court = Groupe(GA_Modif, std::vector<uint8_t>(3, 0x5A));
  const uint32_t modif = Groupe(GA_Modif, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif)));
  const uint32_t consult = Groupe(GA_Consult, DroitsEnTableauOctets(TousLesDroits()));
  const std::vector<uint32_t> utilisateurs{0u,
                                           Utilisateur(ancien),
                                           Utilisateur(court),
                                           Utilisateur(modif),
                                           Utilisateur(consult),
                                           Utilisateur(0),
                                           base.Utilisateurs()->NumeroSuperviseur()};
  std::set<int> nombres;  // of rights granted, per user: the cases differ
  for (const uint32_t utilisateur : utilisateurs) {
    Connecter(utilisateur);
    const TypeDroitsProfilUtilisateur droits = LireDroitsUtilisateurCourant();
    int accordes = 0;
    for (const TAccesseur& a : accesseurs) {
      EXPECT_EQ(a.Lire(), droits.*a.Champ) << utilisateur;
      accordes += a.Lire() ? 1 : 0;
    }
    nombres.insert(accordes);
  }
  EXPECT_GE(nombres.size(), 3u);
}

TEST_F(DroitsProfil, ChangementAppliqueAuProchainAppel) {
  const uint32_t groupe = Groupe(GA_Modif, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif)));
  Connecter(Utilisateur(groupe));
  InscrireDroitsUtilisateur();
  InscrireDroitsUtilisateur();  // once only
  EXPECT_TRUE(DroitModifierProfesseurs());
  EXPECT_TRUE(UtilisateurADroit(DP_ModifierCours));
  EXPECT_TRUE(UtilisateurADroit(DP_SallesDansCoursProteges));
  TypeDroitsProfilUtilisateur droits = LireDroitsGroupe(groupe);
  droits.ModifierProfesseurs = false;
  droits.ModifierCours = false;
  ASSERT_TRUE(EnregistrerDroitsGroupe(groupe, droits));
  EXPECT_FALSE(DroitModifierProfesseurs());
  EXPECT_FALSE(UtilisateurADroit(DP_ModifierCours));
  EXPECT_TRUE(UtilisateurADroit(DP_SallesDansCoursProteges));
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsUtilisateur::IID);
}

// The served base in single-user mode grants every right, whatever the group; out of that mode the group's rights
// apply again.
TEST_F(DroitsProfil, BaseServieEnModeMonoUtilisateur) {
  const uint32_t consult = Groupe(GA_Consult, {});
  Connecter(Utilisateur(consult));
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Servie", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IListeNetBases::IID,
      static_cast<IListeNetBases*>(Creer<TListeBasesEssai>(static_cast<TNetBase*>(&net)).release()));
  EXPECT_FALSE(DroitCreerCours());
  net.SetModeMonoUtilisateur(true);
  EXPECT_TRUE(BaseServieAccordeTousLesDroits());
  EXPECT_TRUE(DroitCreerCours());
  EXPECT_TRUE(DroitModifierProfesseurs());
  EXPECT_EQ(Elements(LireDroitsGroupe(consult)).size(), 78u);
  net.SetModeMonoUtilisateur(false);
  EXPECT_FALSE(DroitModifierProfesseurs());
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

}  // namespace
}  // namespace korvo::tests
