// The room-booking request service over the course service: registration, creation with or without a course,
// recipients, answers (forced ones from the network only for an administrator), transfer texts, rooms given to the
// course, deletion, the deletion of a course that carries requests, and the base left as it was by every write path
// that fails.
#include "planning/entites/ImplServiceZK_DemandeReservation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "DeclarationsEssai.h"
#include "JournauxEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "tables/HookXi.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// Refuses the table's writes of the kinds asked (an article number of 0: every article).
template <class T>
class THookRefus : public THookXi<T> {
  KORVO_CLASSE(THookRefus, THookXi<T>)
 public:
  using THookXi<T>::THookXi;
  bool AvantCreation(uint32_t, const T&) override { return !Creation; }
  bool AvantModification(uint32_t n, const T&, const T&) override { return !Modification || !Vise(n); }
  bool AvantSuppression(uint32_t n, const T&) override { return !Suppression || !Vise(n); }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}
  bool Vise(uint32_t n) const { return Article == 0 || n == Article; }
  bool Creation = false;
  bool Modification = false;
  bool Suppression = false;
  uint32_t Article = 0;
};

void ExigerSucces(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) AResultat->Declencher();
}

// The course base with a user base, the served data server current, the request service over the course service,
// and an administrator connected.
class DemandeReservation : public ServiceCoursDroits {
 protected:
  DemandeReservation() {
    RequetesZK(*e.Xi)->AdministreUtilisateur->AffecterNumeroServeurDonneesCourant(Serveur);
    Admin = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
    CopieAdmin = CopieUtilisateur(Admin);
    Connecter(Admin);
    Prof = e.Ressource(Professeur, "P");
    // The room-booking subject (no subject service here to create it).
    MatiereReservation = e.NouvelleMatiere(NomMatiereReservationSalles());
  }
  ~DemandeReservation() override { TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(0); }

  // A user of a new group of that kind with all rights, its copy in that group's copy; answers the user.
  uint32_t Membre(TypeGenreAutorisation AGenre, uint32_t& ACopie, uint32_t& ACopieGroupe) {
    const uint32_t groupe = Groupe(AGenre, DroitsEnTableauOctets(TousLesDroits()));
    const uint32_t u = Utilisateur(groupe);
    ACopieGroupe = CopieGroupe(groupe);
    ACopie = CopieUtilisateur(u);
    AppelEnTransaction(*e.Xi, [&] {
      TypeCopieUtilisateur c = *e.Xi->XiCopieUtilisateur->Contenu(ACopie);
      c.NoCopieGroupe = ACopieGroupe;
      e.Xi->XiCopieUtilisateur->ModifierArticle(ACopie, c);
    });
    return u;
  }
  // A teacher's request for the rooms (none: one request without a room) on weeks 1-10, its course placed at the
  // fifth place; answers the course.
  uint32_t Creer(const std::vector<uint32_t>& ASalles, std::vector<uint32_t>& ADemandes,
                 const S& ASemaines = S::Intervalle(1, 10)) {
    std::vector<uint32_t> ressources{Prof};
    ressources.insert(ressources.end(), ASalles.begin(), ASalles.end());
    uint32_t cours = 0;
    AppelEnTransaction(*e.Xi, [&] {
      Service->CreerSansCourExistant(ddrProfesseur, Prof, ASemaines, 2, 0, 0, 0, 0, 0, 12, 4, eld_Libre, ressources,
                                     TDomaineDynArray(ressources.size(), ASemaines), {}, "salle svp", cours, ADemandes);
    });
    return cours;
  }
  uint32_t UneDemande(std::vector<uint32_t> ASalles = {}) {
    std::vector<uint32_t> demandes;
    std::ignore = Creer(ASalles, demandes);
    EXPECT_EQ(demandes.size(), 1u);
    return demandes.empty() ? 0 : demandes.front();
  }
  const TypeDemandeReservation& Lire(uint32_t ADemande) { return *e.Xi->XiDemandeReservation->Contenu(ADemande); }
  // The request's recipients, in table order.
  std::vector<TypeAdministre> Destinataires(uint32_t ADemande) {
    return e.Xi->XiRelationDemandeReservationDestinataire->DestinatairesDeDemande(ADemande,
                                                                                  GenresAdministre({Grp, User}));
  }
  TRef<IResultat> Repondre(const std::vector<uint32_t>& ADemandes, TypeEtatDemandeReservation AEtat,
                           bool AForcer = false, IServiceDemandeReservation* AService = nullptr,
                           TypeOptionOperationTableau AOption = OOT_ContinuerSiErreur) {
    int32_t problemes = 0;
    return e.Resultat([&] {
      return (AService ? AService : Service.get())
          ->ModifierEtatDemandeTableau(ADemandes, AEtat, 0, false, problemes, AForcer, AOption);
    });
  }
  // A room given in answer: the room added to the request's course and linked to the request.
  void DonnerSalle(uint32_t ADemande, uint32_t ASalle) {
    AppelEnTransaction(*e.Xi, [&] {
      std::ignore = Service->AjouterSalleDansCoursAssocie(ADemande, ASalle, S::Intervalle(1, 10), false);
    });
  }

  // The course service places a course through the resource service.
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&e.Liste, nullptr, e.Xi.get())};
  TRef<TServiceDemandeReservation> Service{
      TServiceInvocable::CreerService<TServiceDemandeReservation>(&e.Liste, nullptr, e.Xi.get())};
  uint32_t Admin = 0, CopieAdmin = 0, Prof = 0, MatiereReservation = 0;
};

TEST_F(DemandeReservation, MethodesEtNumerosDArticlesDeclares) {
  EXPECT_EQ(ServiceDemandeReservation(*e.Xi).get(), static_cast<IServiceDemandeReservation*>(Service.get()));
  EXPECT_EQ(ServiceDemandeReservation(e.Liste).get(), static_cast<IServiceDemandeReservation*>(Service.get()));
  TBaseXiZK& b = *e.Xi;
  VerifierContrat<IServiceDemandeReservation>(
      "{37171724-D6A3-4923-8BB5-2DC4B572ABD8}",
      {"CreerSansCourExistant", "CreerAvecCoursExistant", "CreerRelationReservationHistoriqueCoursRessource",
       "AjouterDestinatairesTableau", "SupprimerDestinatairesTableau", "ModifierEtatDemandeTableau",
       "CopierSallesDansCoursAssociePourTableau", "SupprimerTableau", "SupprimerDemandeReservationDestinataire",
       "ModifierMotifTransfertTableau", "AjouterSalleDansCoursAssocie"},
      {
          {"CreerSansCourExistant", "ANumeroMatiere", b.XiMatiere},
          {"CreerSansCourExistant", "ATableauSousFamille.Elements", b.XiSousFamille},
          {"CreerSansCourExistant", "ANumeroCoursCree", b.XiCours},
          {"CreerAvecCoursExistant", "ATableauSalle.Elements", b.XiRessource},
          {"CreerAvecCoursExistant", "ATableauDemandeCrees.Elements", b.XiDemandeReservation},
          {"CreerRelationReservationHistoriqueCoursRessource", "ANumeroCree",
           b.XiRelationDemandeReservationHistoriqueCoursRessource},
          {"SupprimerDestinatairesTableau", "ATableauCopieGroupeUtilisateur.Elements", b.XiCopieGroupeUtilisateur},
          {"ModifierEtatDemandeTableau", "ANumeroDemandeurProfesseur", b.XiRessource},
          {"SupprimerTableau", "ATableauDemandeReservation.Elements", b.XiDemandeReservation},
          {"SupprimerDemandeReservationDestinataire", "ANumeroRelationDemandeReservationDestinataire",
           b.XiRelationDemandeReservationDestinataire},
          {"AjouterSalleDansCoursAssocie", "ANumeroSalle", b.XiRessource},
      });
}

// Without a room to ask for, one request without a room, for all the course's weeks; a protected room becomes a
// request of its own weeks, with its initial room, and stays out of the course.
TEST_F(DemandeReservation, CreationSansCoursExistant) {
  const uint32_t groupe = CopieGroupe(Groupe(GA_Modif, {}));
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  ASSERT_EQ(demandes.size(), 1u);
  const TypeDemandeReservation& d = Lire(demandes[0]);
  EXPECT_EQ(d.NumeroCours, cours);
  EXPECT_EQ(d.DomaineDemande, S::Intervalle(1, 10));
  EXPECT_EQ(d.EtatDemande, tdrDemandeAttente);
  EXPECT_EQ(d.CommentaireDemandeur, "salle svp");
  EXPECT_TRUE(RequetesZK(*e.Xi)->DemandeReservation->SallesInitialesDeDemande(demandes[0]).empty());
  EXPECT_EQ(e.Lire(cours).NumeroMatiere, MatiereReservation);
  EXPECT_EQ(e.Lire(cours).Place, 4);
  EXPECT_EQ(e.Relations(cours),
            (std::vector<std::pair<uint32_t, std::string>>{{Prof, S::Intervalle(1, 10).ToString()}}));
  // A free room: every group copy is a recipient, and the course is protected for them.
  const std::vector<TypeAdministre> destinataires = Destinataires(demandes[0]);
  EXPECT_NE(std::find(destinataires.begin(), destinataires.end(), TypeAdministre{Grp, groupe}), destinataires.end());
  EXPECT_EQ(destinataires.size(), size_t{e.Xi->XiCopieGroupeUtilisateur->Nombre()});
  EXPECT_EQ(Protections(cours), destinataires.size());

  const uint32_t administration = CopieGroupe(base.Groupes()->NumeroGroupeAdministration());
  const uint32_t proprietaire = CopieUtilisateur(Utilisateur(0));
  const uint32_t salle = SalleProtegee("S", proprietaire);
  const uint32_t cours2 = Creer({salle}, demandes, S::Intervalle(3, 4));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(Lire(demandes[0]).DomaineDemande, S::Intervalle(3, 4));
  EXPECT_EQ(RequetesZK(*e.Xi)->DemandeReservation->SallesInitialesDeDemande(demandes[0]),
            (std::vector<uint32_t>{salle}));
  EXPECT_EQ(e.Relations(cours2).size(), 1u);
  // A protected room: its owner and the administration group, not every group.
  const std::vector<TypeAdministre> protegee = Destinataires(demandes[0]);
  EXPECT_NE(std::find(protegee.begin(), protegee.end(), TypeAdministre{User, proprietaire}), protegee.end());
  EXPECT_NE(std::find(protegee.begin(), protegee.end(), TypeAdministre{Grp, administration}), protegee.end());
  EXPECT_EQ(std::find(protegee.begin(), protegee.end(), TypeAdministre{Grp, groupe}), protegee.end());
}

TEST_F(DemandeReservation, CreationAvecCoursExistant) {
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {Prof}, {S::Intervalle(1, 10)});
  const uint32_t s1 = SalleProtegee("S1", CopieAdmin), s2 = SalleProtegee("S2", CopieAdmin);
  std::vector<uint32_t> demandes;
  AppelEnTransaction(*e.Xi, [&] {
    Service->CreerAvecCoursExistant(ddrUtilisateur, CopieAdmin, cours, 0, 0, 3, eld_Problemes, {s1, s2},
                                    {S::Intervalle(1, 2), S::Intervalle(5, 6)}, {}, "", demandes);
  });
  ASSERT_EQ(demandes.size(), 2u);
  EXPECT_EQ(Lire(demandes[1]).NumeroCours, cours);
  EXPECT_EQ(Lire(demandes[1]).DomaineDemande, S::Intervalle(5, 6));
  EXPECT_EQ(Lire(demandes[1]).GenreDemandeur, ddrUtilisateur);
  const uint64_t avant = e.Empreinte();
  // No room, weeks missing, a missing course, a requester that is not a teacher: nothing written.
  for (const auto& cas : {std::tuple<std::vector<uint32_t>, TDomaineDynArray, uint32_t, uint32_t>{{}, {}, cours, Prof},
                          {{s1}, {}, cours, Prof},
                          {{s1}, {S::Intervalle(1, 2)}, 9999, Prof},
                          {{s1}, {S::Intervalle(1, 2)}, cours, s2}}) {
    const auto& [salles, semaines, c, demandeur] = cas;
    EXPECT_NE(e.Refus([&, &salles = salles, &semaines = semaines, c = c, demandeur = demandeur] {
      Service->CreerAvecCoursExistant(ddrProfesseur, demandeur, c, 0, 0, 0, eld_Libre, salles, semaines, {}, "",
                                      demandes);
    }),
              "");
    EXPECT_EQ(e.Empreinte(), avant);
  }
}

// Only locked weeks asked for: refused, nothing written; some weeks free: the request is made.
TEST_F(DemandeReservation, SemainesVerrouilleesSeulesRefusees) {
  e.Verrouiller(S::Intervalle(1, 5));
  const uint64_t avant = e.Empreinte();
  std::vector<uint32_t> demandes;
  EXPECT_EQ(e.Refus([&] {
    uint32_t cours = 0;
    Service->CreerSansCourExistant(ddrProfesseur, Prof, S::Intervalle(2, 4), 2, 0, 0, 0, 0, 0, 1, 0, eld_Libre, {Prof},
                                   {S::Intervalle(2, 4)}, {}, "", cours, demandes);
  }),
            "TResultatBaseAnnulationTraitementAvecErreur");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Xi->XiDemandeReservation->Nombre(), 0u);
  std::ignore = Creer({}, demandes, S::Intervalle(4, 8));
  EXPECT_EQ(demandes.size(), 1u);
}

// A user replaces its group among the recipients; a group replaces its users; the transfer is recorded.
TEST_F(DemandeReservation, UnUtilisateurRemplaceSonGroupe) {
  uint32_t copie = 0, groupe = 0;
  std::ignore = Membre(GA_Modif, copie, groupe);
  const uint32_t d = UneDemande();
  const size_t n = Destinataires(d).size();
  const auto ajouter = [&](std::vector<uint32_t> AUtilisateurs, std::vector<uint32_t> AGroupes) {
    return e.Resultat(
        [&] { return Service->AjouterDestinatairesTableau({d}, AUtilisateurs, AGroupes, OOT_ContinuerSiErreur); });
  };
  EXPECT_EQ(ajouter({copie}, {}), nullptr);
  std::vector<TypeAdministre> r = Destinataires(d);
  EXPECT_EQ(r.size(), n);
  EXPECT_EQ(std::find(r.begin(), r.end(), TypeAdministre{Grp, groupe}), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), TypeAdministre{User, copie}), r.end());
  EXPECT_EQ(Lire(d).TransfererPar, CopieAdmin);
  EXPECT_EQ(ajouter({}, {groupe}), nullptr);
  r = Destinataires(d);
  EXPECT_EQ(r.size(), n);
  EXPECT_EQ(std::find(r.begin(), r.end(), TypeAdministre{User, copie}), r.end());
  // A user who may not handle the request changes nothing.
  Connecter(Utilisateur(Groupe(GA_Modif, {})));
  EXPECT_EQ(Echecs(ajouter({copie}, {})).first, (std::vector<uint32_t>{d}));
  EXPECT_EQ(Destinataires(d), r);
}

// Removing recipients down to the last one: the last is kept and the element fails as a whole.
TEST_F(DemandeReservation, DernierDestinataireConserve) {
  for (int i = 0; i < 2; ++i) std::ignore = CopieGroupe(Groupe(GA_Modif, {}));
  const uint32_t d = UneDemande();
  std::vector<uint32_t> groupes;
  for (const TypeAdministre& a : Destinataires(d)) groupes.push_back(a.NumeroAdministre);
  ASSERT_GE(groupes.size(), 2u);
  const std::vector<uint32_t> tous_sauf_un(groupes.begin() + 1, groupes.end());
  EXPECT_EQ(
      e.Resultat([&] { return Service->SupprimerDestinatairesTableau({d}, {}, tous_sauf_un, OOT_ContinuerSiErreur); }),
      nullptr);
  ASSERT_EQ(Destinataires(d).size(), 1u);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(Echecs(e.Resultat([&] {
              return Service->SupprimerDestinatairesTableau({d}, {}, {groupes[0]}, OOT_ContinuerSiErreur);
            })).first,
            (std::vector<uint32_t>{d}));
  EXPECT_EQ(e.Empreinte(), avant);
  const uint32_t relation =
      e.Xi->XiRelationDemandeReservationDestinataire->Chercher(d, TypeAdministre{Grp, groupes[0]});
  EXPECT_EQ(e.Refus([&] { Service->SupprimerDemandeReservationDestinataire(relation); }), "");
  EXPECT_TRUE(Destinataires(d).empty());
}

// A second answer is refused; forcing skips the permission test but not the problem list.
TEST_F(DemandeReservation, SecondeReponseRefusee) {
  const uint32_t a = UneDemande(), b = UneDemande();
  EXPECT_EQ(Repondre({a}, tdrDemandeRefusee), nullptr);
  const TypeDemandeReservation& d = Lire(a);
  EXPECT_EQ(d.EtatDemande, tdrDemandeRefusee);
  EXPECT_EQ(d.NumeroCours, 0u);
  EXPECT_EQ(d.TraiteePar, CopieAdmin);
  EXPECT_NE(RequetesZK(*e.Xi)->DemandeReservation->HistoriqueDeCours(a), 0u);
  const uint64_t avant = e.Empreinte();
  for (TypeEtatDemandeReservation etat : {tdrDemandeRefusee, tdrDemandeAnnulee, tdrDemandeValidee})
    EXPECT_EQ(Echecs(Repondre({a}, etat, true)).first, (std::vector<uint32_t>{a})) << etat;
  EXPECT_EQ(Echecs(Repondre({a}, tdrDemandeAttente)).second, (std::vector<std::string>{"Contexte d'appel incorrect"}));
  // A validation without a room given in answer, even forced.
  EXPECT_EQ(Echecs(Repondre({b}, tdrDemandeValidee, true)).first, (std::vector<uint32_t>{b}));
  EXPECT_EQ(e.Empreinte(), avant);
}

// A cancellation that asks for it deletes the request's course; the request survives it, answered.
TEST_F(DemandeReservation, AnnulationSupprimeLeCours) {
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  int32_t problemes = -1;
  EXPECT_EQ(e.Resultat([&] {
    return Service->ModifierEtatDemandeTableau(demandes, tdrDemandeAnnulee, 0, true, problemes, false,
                                               OOT_ContinuerSiErreur);
  }),
            nullptr);
  EXPECT_EQ(problemes, 0);
  EXPECT_FALSE(e.Existe(cours));
  EXPECT_EQ(Lire(demandes[0]).EtatDemande, tdrDemandeAnnulee);
}

// A course that cannot go with its cancelled request: the answer stands, the course is counted and journaled.
TEST_F(DemandeReservation, CoursNonSupprimeALAnnulationJournalise) {
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  auto* refus = new THookRefus<TypeCours>(e.Xi->XiCours);
  refus->Suppression = true;
  TJournalCapture capture;
  int32_t problemes = 0;
  EXPECT_EQ(e.Resultat([&] {
    return Service->ModifierEtatDemandeTableau(demandes, tdrDemandeAnnulee, 0, true, problemes, false,
                                               OOT_ContinuerSiErreur);
  }),
            nullptr);
  delete refus;
  EXPECT_EQ(problemes, 1);
  EXPECT_TRUE(e.Existe(cours));
  EXPECT_EQ(Lire(demandes[0]).EtatDemande, tdrDemandeAnnulee);
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_EQ(capture.journaux->Evenements[0].Categorie, "Base");
  EXPECT_EQ(capture.journaux->Evenements[0].Information, "Suppression du cours " + std::to_string(cours) +
                                                             " à l'annulation de la demande de réservation " +
                                                             std::to_string(demandes[0]));
}

// Validation after a room was given: the history keeps the room given, the course keeps it.
TEST_F(DemandeReservation, ValidationApresSalleDonnee) {
  const uint32_t salle = e.Ressource(Salle, "S");
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  e.Ecrire(cours, Placer);
  DonnerSalle(demandes[0], salle);
  EXPECT_EQ(e.Relations(cours).size(), 2u);
  EXPECT_EQ(Repondre(demandes, tdrDemandeValidee), nullptr);
  const uint32_t h = RequetesZK(*e.Xi)->DemandeReservation->HistoriqueDeCours(demandes[0]);
  std::vector<uint32_t> ressources;
  for (uint32_t n :
       e.Xi->XiRelationDemandeReservationHistoriqueCoursRessource->ChercherParNumeroDemandeReservationHistoriqueCours(
           h))
    ressources.push_back(e.Xi->XiRelationDemandeReservationHistoriqueCoursRessource->Contenu(n)->NumeroRessource);
  EXPECT_NE(std::find(ressources.begin(), ressources.end(), salle), ressources.end());
  EXPECT_TRUE(e.Existe(cours));
  // Answered: no more rooms.
  EXPECT_NE(e.Refus([&] {
    std::ignore = Service->AjouterSalleDansCoursAssocie(demandes[0], salle, S::Intervalle(1, 10), false);
  }),
            "");
}

// The rooms first asked for go into the request's course, linked to the request; a request without one is skipped.
TEST_F(DemandeReservation, CopieDesSallesInitiales) {
  const uint32_t salle = SalleProtegee("S", CopieAdmin);
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({salle}, demandes);
  const uint32_t sansSalle = UneDemande();
  EXPECT_EQ(e.Relations(cours).size(), 1u);
  EXPECT_EQ(e.Resultat([&] {
    return Service->CopierSallesDansCoursAssociePourTableau({demandes[0], sansSalle}, OOT_ContinuerSiErreur);
  }),
            nullptr);
  EXPECT_EQ(e.Relations(cours).size(), 2u);
  const std::vector<uint32_t> liens =
      e.Xi->XiRelationDemandeReservationRelationCours->ChercherParNumeroDemandeReservation(demandes[0]);
  ASSERT_EQ(liens.size(), 1u);
  const uint32_t relation = e.Xi->XiRelationDemandeReservationRelationCours->Contenu(liens[0])->NumeroRelationCours;
  EXPECT_EQ(e.Xi->XiRelationCours->Contenu(relation)->NumeroRessource, salle);
  EXPECT_TRUE(e.Xi->XiRelationDemandeReservationRelationCours->ChercherParNumeroDemandeReservation(sansSalle).empty());
}

// A user's request: the booking right is needed; a room the user is not kept from goes straight into the course, a
// protected one is asked for.
TEST_F(DemandeReservation, DemandeDUnUtilisateur) {
  const uint32_t salle = SalleProtegee("S", CopieUtilisateur(Utilisateur(0)));
  const uint32_t libre = e.Ressource(Salle, "L");
  uint32_t cours = 0;
  std::vector<uint32_t> demandes;
  const auto creer = [&](uint32_t ADemandeur) {
    Service->CreerSansCourExistant(ddrUtilisateur, ADemandeur, S::Intervalle(2, 6), 1, 0, 0, 0, 0x00FF00, 0, 5, 0,
                                   eld_Problemes, {Prof, salle, libre},
                                   {S::Intervalle(2, 6), S::Intervalle(3, 4), S::Intervalle(2, 6)}, {}, "réunion",
                                   cours, demandes);
  };
  const uint32_t sansDroit = Utilisateur(Groupe(GA_Modif, {}));
  const uint32_t copieSansDroit = CopieUtilisateur(sansDroit);
  Connecter(sansDroit);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { creer(copieSansDroit); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  const uint32_t copieRedacteur = CopieUtilisateur(redacteur);
  Connecter(redacteur);
  AppelEnTransaction(*e.Xi, [&] { creer(copieRedacteur); });
  ASSERT_EQ(demandes.size(), 1u);
  const TypeDemandeReservation& d = Lire(demandes[0]);
  EXPECT_EQ(d.NumeroCours, cours);
  EXPECT_EQ(d.GenreDemandeur, ddrUtilisateur);
  EXPECT_EQ(d.NumeroDemandeur, copieRedacteur);
  EXPECT_EQ(d.DomaineDemande, S::Intervalle(3, 4));
  EXPECT_EQ(d.EtatLorsDemande, eld_Problemes);
  EXPECT_EQ(d.Effectif, 5u);
  std::vector<uint32_t> ressources;
  for (const auto& [ressource, semaines] : e.Relations(cours)) ressources.push_back(ressource);
  std::sort(ressources.begin(), ressources.end());
  EXPECT_EQ(ressources, (std::vector<uint32_t>{Prof, libre}));
}

TEST(MotifTransfert, MarqueurRemplaceParLeTextePrecedent) {
  const std::tuple<std::string, std::string, std::string> cas[] = {
      {"a <<CHAINEAREMPLACER>> b <<CHAINEAREMPLACER>>", "X", "a X b X"},
      {"nouveau", "ancien", "nouveau"},
      {"<<CHAINEAREMPLACER>>", "<<CHAINEAREMPLACER>>", "<<CHAINEAREMPLACER>>"},
      {"", "ancien", ""},
  };
  for (const auto& [nouveau, precedent, attendu] : cas)
    EXPECT_EQ(RemplacerMarqueurMotifTransfert(nouveau, precedent), attendu) << nouveau;
}

TEST_F(DemandeReservation, MotifTransfertDeuxFoisLeMarqueur) {
  const uint32_t d = UneDemande();
  for (const char* motif : {"premier", "<<CHAINEAREMPLACER>> puis <<CHAINEAREMPLACER>>"})
    EXPECT_EQ(e.Resultat([&] { return Service->ModifierMotifTransfertTableau({d}, motif, OOT_ContinuerSiErreur); }),
              nullptr);
  EXPECT_EQ(Lire(d).MotifTransfert, "premier puis premier");
}

// From the network, forcing counts only for an administrator: a consultation user's forced answer or deletion is
// refused and changes nothing; in-process, the course service's forced refusal goes through.
TEST_F(DemandeReservation, ForcageDistantReserveAuxAdministrateurs) {
  const uint32_t d = UneDemande();
  TRef<IServiceDemandeReservation> distant = ClientOctets<IServiceDemandeReservation>(&e.Liste);
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  std::ignore = CopieUtilisateur(lecteur);
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(Echecs(Repondre({d}, tdrDemandeRefusee, true, distant.get())).first, (std::vector<uint32_t>{d}));
  EXPECT_EQ(Echecs(e.Resultat([&] { return distant->SupprimerTableau({d}, true, OOT_ContinuerSiErreur); })).first,
            (std::vector<uint32_t>{d}));
  EXPECT_EQ(e.Empreinte(), avant);
  Connecter(Admin);
  EXPECT_EQ(Repondre({d}, tdrDemandeRefusee, true, distant.get()), nullptr);
  EXPECT_EQ(e.Resultat([&] { return distant->SupprimerTableau({d}, true, OOT_ContinuerSiErreur); }), nullptr);
  EXPECT_FALSE(e.Xi->XiDemandeReservation->ArticleExiste(d));
}

// Unforced deletion: an administrator of the served data server, and an answered request.
TEST_F(DemandeReservation, SuppressionEtSesDependances) {
  const uint32_t salle = SalleProtegee("S", CopieAdmin);
  const uint32_t d = UneDemande({salle});
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(Echecs(e.Resultat([&] { return Service->SupprimerTableau({d}, false, OOT_ContinuerSiErreur); })).first,
            (std::vector<uint32_t>{d}));
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(Repondre({d}, tdrDemandeRefusee), nullptr);
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()))));
  EXPECT_EQ(Echecs(e.Resultat([&] { return Service->SupprimerTableau({d}, false, OOT_ContinuerSiErreur); })).first,
            (std::vector<uint32_t>{d}));
  Connecter(Admin);
  EXPECT_EQ(e.Resultat([&] { return Service->SupprimerTableau({d}, false, OOT_ContinuerSiErreur); }), nullptr);
  TBaseXiZK& b = *e.Xi;
  EXPECT_EQ(b.XiDemandeReservation->Nombre(), 0u);
  EXPECT_EQ(b.XiRelationDemandeReservationDestinataire->Nombre(), 0u);
  EXPECT_EQ(b.XiRelationDemandeReservationSalleInitiale->Nombre(), 0u);
  EXPECT_EQ(b.XiDemandeReservationHistoriqueCours->Nombre(), 0u);
  EXPECT_EQ(b.XiRelationDemandeReservationHistoriqueCoursRessource->Nombre(), 0u);
}

// The deletion of a course that carries requests: they are refused first, then the course goes.
TEST_F(DemandeReservation, CoursAvecDemandesSupprime) {
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  EXPECT_EQ(e.Refus([&] { std::ignore = distant->Supprimer(cours); }), "");
  EXPECT_FALSE(e.Existe(cours));
  EXPECT_EQ(Lire(demandes[0]).EtatDemande, tdrDemandeRefusee);
  EXPECT_EQ(Lire(demandes[0]).NumeroCours, 0u);
}

// An answered request that still names its course (as generated plannings hold them) lets go of it: the course
// goes, the request keeps its answer and its history.
TEST_F(DemandeReservation, CoursAvecDemandeDejaRepondueSupprime) {
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {Prof}, {S::Intervalle(1, 10)});
  const uint32_t d = UneDemande();
  EXPECT_EQ(Repondre({d}, tdrDemandeRefusee), nullptr);
  AppelEnTransaction(*e.Xi, [&] {
    TypeDemandeReservation article = Lire(d);
    article.EtatDemande = tdrDemandeValidee;
    article.NumeroCours = cours;
    e.Xi->XiDemandeReservation->ModifierArticle(d, article);
  });
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  EXPECT_EQ(e.Refus([&] { std::ignore = distant->Supprimer(cours); }), "");
  EXPECT_FALSE(e.Existe(cours));
  EXPECT_EQ(Lire(d).EtatDemande, tdrDemandeValidee);
  EXPECT_EQ(Lire(d).NumeroCours, 0u);
  EXPECT_NE(RequetesZK(*e.Xi)->DemandeReservation->HistoriqueDeCours(d), 0u);
}

// Every write path that fails (a table refusing its write, reached mid-operation) leaves the base as it was.
TEST_F(DemandeReservation, EcrituresRefuseesLaissentLaBaseIntacte) {
  TBaseXiZK& b = *e.Xi;
  const uint32_t salle = e.Ressource(Salle, "S");
  uint32_t copie = 0, groupe = 0;
  std::ignore = Membre(GA_Modif, copie, groupe);
  std::ignore = CopieGroupe(Groupe(GA_Modif, {}));
  std::vector<uint32_t> demandes;
  const uint32_t cours = Creer({}, demandes);
  e.Ecrire(cours, Placer);
  const uint32_t d = demandes[0];
  const uint32_t autre = UneDemande();
  const uint32_t avecSalle = UneDemande({SalleProtegee("SP", CopieAdmin)});
  // A course with an answered request that still names it.
  const uint32_t coursRepondu = e.Cours(S::Intervalle(1, 10), {Prof}, {S::Intervalle(1, 10)});
  AppelEnTransaction(b, [&] {
    TypeDemandeReservation a;
    b.XiDemandeReservation->InitialiserArticle(a);
    a.NumeroDemandeur = Prof;
    a.EtatDemande = tdrDemandeValidee;
    a.NumeroCours = coursRepondu;
    std::ignore = b.XiDemandeReservation->CreerArticle(a);
  });
  uint32_t sousFamille = 0;
  AppelEnTransaction(b, [&] {
    TypeFamille f;
    b.XiFamille->InitialiserArticle(f);
    f.Nom = "Equipement";
    sousFamille = b.XiSousFamille->CreerArticle(TypeSousFamille{0, b.XiFamille->CreerArticle(f), "Projecteur"});
  });
  const uint32_t historique = [&] {
    AppelEnTransaction(b, [&] {
      TypeDemandeReservationHistoriqueCours h;
      b.XiDemandeReservationHistoriqueCours->InitialiserArticle(h);
      h.NumeroDemande = autre;
      std::ignore = b.XiDemandeReservationHistoriqueCours->CreerArticle(h);
    });
    return RequetesZK(b)->DemandeReservation->HistoriqueDeCours(autre);
  }();
  const uint32_t destinataire =
      b.XiRelationDemandeReservationDestinataire->NumerosDeDemande(d, GenresAdministre({Grp})).front();
  const auto refus = [](auto* ATable, bool ACreation, bool AModification, bool ASuppression, uint32_t AArticle = 0) {
    using T = std::remove_cvref_t<decltype(*ATable->Contenu(1))>;
    auto* h = new THookRefus<T>(ATable);
    h->Creation = ACreation;
    h->Modification = AModification;
    h->Suppression = ASuppression;
    h->Article = AArticle;
    return h;
  };
  const std::tuple<const char*, std::function<THookXiAbstrait*()>, std::function<void()>> cas[] = {
      {"création, sous-famille refusée",
       [&] { return refus(b.XiRelationDemandeReservationSousFamille, true, false, false); },
       [&] {
         uint32_t c = 0;
         std::vector<uint32_t> crees;
         Service->CreerSansCourExistant(ddrProfesseur, Prof, S::Intervalle(1, 3), 2, 0, 0, 0, 0, 0, 1, 0, eld_Libre,
                                        {Prof}, {S::Intervalle(1, 3)}, {sousFamille}, "", c, crees);
       }},
      {"création sur cours existant, cours de la demande refusé",
       [&] { return refus(b.XiDemandeReservation, false, true, false); },
       [&] {
         std::vector<uint32_t> crees;
         Service->CreerAvecCoursExistant(ddrProfesseur, Prof, cours, 0, 0, 0, eld_Libre, {salle}, {S::Intervalle(1, 2)},
                                         {}, "", crees);
       }},
      {"ressource d'historique refusée",
       [&] { return refus(b.XiRelationDemandeReservationHistoriqueCoursRessource, true, false, false); },
       [&] {
         uint32_t n = 0;
         std::ignore = Service->CreerRelationReservationHistoriqueCoursRessource(historique, salle, {}, n);
       }},
      {"destinataires ajoutés, transfert refusé", [&] { return refus(b.XiDemandeReservation, false, true, false); },
       [&] {
         ExigerSucces(Service->AjouterDestinatairesTableau({d, autre}, {copie}, {}, OOT_AnnulerSiErreur));
       }},
      {"destinataires retirés, transfert refusé", [&] { return refus(b.XiDemandeReservation, false, true, false); },
       [&] {
         ExigerSucces(Service->SupprimerDestinatairesTableau({autre, d}, {}, {groupe}, OOT_AnnulerSiErreur));
       }},
      {"destinataire, suppression refusée",
       [&] { return refus(b.XiRelationDemandeReservationDestinataire, false, false, true); },
       [&] { Service->SupprimerDemandeReservationDestinataire(destinataire); }},
      {"réponse, écriture de la seconde refusée",
       [&] { return refus(b.XiDemandeReservation, false, true, false, autre); },
       [&] {
         int32_t p = 0;
         ExigerSucces(Service->ModifierEtatDemandeTableau({d, autre}, tdrDemandeRefusee, 0, false, p, false,
                                                          OOT_AnnulerSiErreur));
       }},
      {"motif de transfert refusé", [&] { return refus(b.XiDemandeReservation, false, true, false, autre); },
       [&] {
         ExigerSucces(Service->ModifierMotifTransfertTableau({d, autre}, "m", OOT_AnnulerSiErreur));
       }},
      {"salle donnée, lien refusé",
       [&] { return refus(b.XiRelationDemandeReservationRelationCours, true, false, false); },
       [&] { std::ignore = Service->AjouterSalleDansCoursAssocie(d, salle, S::Intervalle(1, 10), false); }},
      {"salles initiales copiées, lien refusé",
       [&] { return refus(b.XiRelationDemandeReservationRelationCours, true, false, false); },
       [&] { ExigerSucces(Service->CopierSallesDansCoursAssociePourTableau({avecSalle}, OOT_AnnulerSiErreur)); }},
      {"cours supprimé, demande répondue non libérée",
       [&] { return refus(b.XiDemandeReservation, false, true, false); },
       [&] { std::ignore = ServiceCours(b)->Supprimer(coursRepondu); }},
      {"suppression, la seconde refusée", [&] { return refus(b.XiDemandeReservation, false, false, true, autre); },
       [&] {
         ExigerSucces(Service->SupprimerTableau({d, autre}, true, OOT_AnnulerSiErreur));
       }},
      {"suppression, destinataires refusés",
       [&] { return refus(b.XiRelationDemandeReservationDestinataire, false, false, true); },
       [&] { ExigerSucces(Service->SupprimerTableau({d}, true, OOT_AnnulerSiErreur)); }},
  };
  for (const auto& [nom, installer, appel] : cas) {
    SCOPED_TRACE(nom);
    const uint64_t avant = e.Empreinte();
    // Without the refusal the call passes (rolled back).
    {
      TRef<ITransactionBase> t = b.CreerTransaction(false);
      EXPECT_NO_THROW(appel());
      t->Rollback();
    }
    ASSERT_EQ(e.Empreinte(), avant);
    THookXiAbstrait* hook = installer();
    EXPECT_NE(e.Refus(appel), "");
    delete hook;
    EXPECT_EQ(e.Empreinte(), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
