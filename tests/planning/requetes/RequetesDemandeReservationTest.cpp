// Booking requests: rooms asked for, the history of a request's course, weeks served and still to give, who may act
// on a request, what prevents a change of its state; and the check of a fusion of courses.
#include <gtest/gtest.h>

#include <vector>

#include "BaseUTIEssai.h"
#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesCoursProtectionDemande.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class Demandes : public ::testing::Test {
 public:
  uint32_t Demande(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur, TypeEtatDemandeReservation AEtat,
                   uint32_t ACours = 0, const TypeDomaine& ADomaine = Semaines(1, 52)) {
    TypeDemandeReservation d;
    d.GenreDemandeur = AGenre;
    d.NumeroDemandeur = ADemandeur;
    d.EtatDemande = AEtat;
    d.NumeroCours = ACours;
    d.DomaineDemande = ADomaine;
    return p.Base->XiDemandeReservation->CreerArticle(d);
  }
  // The room is given to the course over the weeks, in answer to the request.
  void Repondre(uint32_t ADemande, uint32_t ACours, uint32_t ASalle, const TypeDomaine& ADomaine) {
    const uint32_t relation = p.P.Affecter(ACours, ASalle, ADomaine);
    p.Base->XiRelationDemandeReservationRelationCours->CreerArticle(
        TypeRelationDemandeReservationRelationCours{0, ADemande, relation});
  }

  TPlanningRequetes p;
  TRequetesDemandeReservation& R = *p.R.DemandeReservation;
  const uint32_t prof = p.P.Ressource(Professeur, "Prof");
  const uint32_t autreProf = p.P.Ressource(Professeur, "Autre prof");
  const uint32_t s1 = p.P.Ressource(Salle, "S1", 0, 1);
  const uint32_t s2 = p.P.Ressource(Salle, "S2", 0, 1);
};

TEST_F(Demandes, SallesInitialesEtHistorique) {
  const uint32_t d = Demande(ddrProfesseur, prof, tdrDemandeAttente);
  const uint32_t autre = Demande(ddrProfesseur, prof, tdrDemandeAttente);
  for (uint32_t salle : {s2, s1})
    p.Base->XiRelationDemandeReservationSalleInitiale->CreerArticle(
        TypeRelationDemandeReservationSalleInitiale{0, d, salle, erd_InitialLibre});
  EXPECT_EQ(R.SallesInitialesDeDemande(d), (V{s1, s2}));
  EXPECT_EQ(R.SallesInitialesDeDemande(autre), V{});
  EXPECT_EQ(R.HistoriqueDeCours(d), 0u);
  EXPECT_EQ(R.RelationsHistoriqueDeCours(d, MasqueTousGenres), V{});
  const uint32_t historique = p.Base->XiDemandeReservationHistoriqueCours->CreerArticle(
      TypeDemandeReservationHistoriqueCours{0, d, 2, 0, 0, 0});
  auto lier = [&](uint32_t ARessource) {
    return p.Base->XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(
        TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, ARessource, Semaines(1, 4)});
  };
  const uint32_t relationSalle = lier(s1);
  const uint32_t relationProf = lier(prof);
  EXPECT_EQ(R.HistoriqueDeCours(d), historique);
  EXPECT_EQ(R.RelationsHistoriqueDeCours(d, MasqueSalles), (V{relationSalle}));
  EXPECT_EQ(R.RelationsHistoriqueDeCours(d, MasqueTousGenres), (V{relationSalle, relationProf}));
}

TEST_F(Demandes, SemainesServiesEtRestantADonner) {
  const uint32_t place = p.P.Cours(Pose, 0, 2, Semaines(1, 20));
  const uint32_t nonPlace = p.P.Cours(APoser, 0, 2, Semaines(30, 40));
  const uint32_t d = Demande(ddrProfesseur, prof, tdrDemandeAttente, place, Semaines(5, 30));
  Repondre(d, place, s1, Semaines(5, 8));
  Repondre(d, place, s2, Semaines(18, 25));  // beyond the course's weeks: serves 18-20
  EXPECT_EQ(R.DomaineServi(d), Semaines(5, 8) + Semaines(18, 20));
  EXPECT_EQ(R.DomaineNonServi(d), Semaines(9, 17));
  p.Base->ParametresTemps->SetDomaineVerrouillage(Semaines(1, 10));
  EXPECT_EQ(R.DomaineRestantADonner(Semaines(1, 52), d), Semaines(11, 17));
  EXPECT_EQ(R.DomaineRestantADonner(Semaines(1, 10), d), TypeDomaine());
  // An unplaced course's weeks are its potential ones; a request without course has nothing left.
  const uint32_t dNonPlace = Demande(ddrProfesseur, prof, tdrDemandeAttente, nonPlace, Semaines(35, 52));
  TypeCours c = *p.Base->XiCours->Contenu(nonPlace);
  c.DomainePotentiel = Semaines(30, 45);
  p.Base->XiCours->ModifierArticle(nonPlace, c);
  EXPECT_EQ(R.DomaineNonServi(dNonPlace), Semaines(35, 45));
  EXPECT_EQ(R.DomaineNonServi(Demande(ddrProfesseur, prof, tdrDemandeAttente)), TypeDomaine());
  EXPECT_EQ(R.DomaineServi(9999), TypeDomaine());
}

TEST_F(Demandes, QuiPeutAgirSurUneDemande) {
  TBaseUTIEssai uti;
  TRequetesAdministreUtilisateur& A = *p.R.AdministreUtilisateur;
  A.BaseUtilisateurs = uti.Xi.get();
  TypeServeurDonnees s;
  s.GUID = "{S}";
  s.NomSysteme = "S";
  A.AffecterNumeroServeurDonneesCourant(uti.Serveurs()->CreerArticle(s));
  TypeGroupeUtilisateurs g;
  g.Nom = "Admins";
  g.Autorisations = GA_Admin;
  const uint32_t admins = uti.Groupes()->CreerArticle(g);
  TypeUtilisateur u;
  u.Nom = "Admin";
  u.LoginUtilisateur = TypeLoginChiffre::De("admin");
  const uint32_t utilisateurAdmin = uti.Utilisateurs()->CreerArticle(u);
  uti.Affectations()->CreerArticle(
      TypeAffectationUtilisateur{0, A.NumeroServeurDonneesCourant(), admins, utilisateurAdmin});
  const uint32_t groupe = p.Base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Vie"});
  auto copie = [&](const char* ANom, uint32_t AOriginal, uint32_t AGroupe) {
    return p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, AOriginal, ANom, "", AGroupe});
  };
  const uint32_t admin = copie("Admin", utilisateurAdmin, 0);
  const uint32_t destinataire = copie("Destinataire", 0, 0);
  const uint32_t membre = copie("Membre", 0, groupe);
  const uint32_t autre = copie("Autre", 0, 0);
  const std::vector<TypeAdministre> destinataires = {{User, destinataire}, {Grp, groupe}};
  struct Cas {
    const char* Qui;
    uint32_t Copie;
    int32_t EnAttente, Traitee;
  } cas[] = {{"administrateur", admin, 0, 2},
             {"destinataire", destinataire, 0, 2},
             {"membre d'un groupe destinataire", membre, 0, 2},
             {"autre", autre, 1, 3}};
  for (const Cas& k : cas) {
    EXPECT_EQ(R.EtatDestinataire(destinataires, tdrDemandeAttente, k.Copie), k.EnAttente) << k.Qui;
    EXPECT_EQ(R.EtatDestinataire(destinataires, tdrDemandeValidee, k.Copie), k.Traitee) << k.Qui;
  }
  EXPECT_THROW(R.EtatDestinataire(destinataires, tdrDemandeAttente, 9999), EExceptionArticleInexistant);

  // As requester: a reason met on one request stays for the next.
  const uint32_t etrangere = Demande(ddrProfesseur, autreProf, tdrDemandeAttente);
  const uint32_t propre = Demande(ddrProfesseur, prof, tdrDemandeAttente);
  const uint32_t propreTraitee = Demande(ddrProfesseur, prof, tdrDemandeRefusee);
  const uint32_t parUtilisateur = Demande(ddrUtilisateur, autre, tdrDemandeAttente);
  struct CasDemandeur {
    V Demandes;
    bool Peut;
    int32_t Flags;
  } demandeur[] = {{{propre, etrangere}, true, 0},
                   {{etrangere, propre}, false, 4},
                   {{propreTraitee}, false, 2},
                   {{9999, propre}, true, 0},
                   {{parUtilisateur}, true, 0},
                   {{etrangere, propreTraitee}, false, 6},
                   {{}, false, 0}};
  for (const CasDemandeur& k : demandeur) {
    int32_t flags = -1;
    EXPECT_EQ(R.PeutAgirSurDemandes(madDemandeur, k.Demandes, flags, autre, prof), k.Peut);
    EXPECT_EQ(flags, k.Flags);
    EXPECT_EQ(R.PeutAgirSurDemandesSansRaison(madDemandeur, k.Demandes, autre, prof), k.Peut);
  }
  // As recipient: the administrator may act on a waiting request it does not receive, on no other.
  p.Base->XiRelationDemandeReservationDestinataire->CreerArticle(
      TypeRelationDemandeReservationDestinataire{0, propre, {User, destinataire}});
  int32_t flags = -1;
  EXPECT_TRUE(R.PeutAgirSurDemandes(madDestinataire, V{propre}, flags, destinataire, 0));
  EXPECT_EQ(flags, 0);
  EXPECT_FALSE(R.PeutAgirSurDemandes(madDestinataire, V{propre}, flags, autre, 0));
  EXPECT_EQ(flags, 1);
  EXPECT_TRUE(R.PeutAgirSurDemandes(madDestinataire, V{propreTraitee, etrangere}, flags, admin, 0));
  EXPECT_FALSE(R.PeutAgirSurDemandes(madDestinataire, V{propreTraitee}, flags, admin, 0));
  EXPECT_EQ(flags, 2);
  A.BaseUtilisateurs = nullptr;
  TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(0);
}

TEST_F(Demandes, ObstaclesAUnChangementDEtat) {
  const int32_t nonPlace = p.Base->ParametresTemps->GetPlacesParSemaine();
  const uint32_t place = p.P.Cours(Pose, 3, 2, Semaines(1, 10));
  const uint32_t aPoser = p.P.Cours(APoser, nonPlace, 2, Semaines(1, 10));
  const uint32_t pere = p.P.Cours(APoser, nonPlace, 2, Semaines(1, 20), CoursPere);
  for (auto [etat, debut] : {std::pair{APoser, 1}, std::pair{EnEchec, 5}, std::pair{Pose, 1}, std::pair{APoser, 15}}) {
    const uint32_t fils = p.P.Cours(etat, etat == Pose ? 0 : nonPlace, 2, Semaines(debut, debut + 4), CoursFils);
    TypeCours c = *p.Base->XiCours->Contenu(fils);
    c.DomainePotentiel = Semaines(debut, debut + 4);
    p.Base->XiCours->ModifierArticle(fils, c);
    p.P.Parente(pere, fils);
  }
  const uint32_t repondue = Demande(ddrProfesseur, prof, tdrDemandeAttente, place);
  Repondre(repondue, place, s1, Semaines(1, 10));
  const uint32_t sansReponse = Demande(ddrProfesseur, prof, tdrDemandeAttente, aPoser);
  const uint32_t duPere = Demande(ddrProfesseur, prof, tdrDemandeAttente, pere, Semaines(1, 10));
  using R_ = TypeResultatChangementEtatDemandes;
  EXPECT_EQ(R.ControlerChangementEtat(V{repondue, sansReponse}, false, tdrDemandeAnnulee),
            (R_{ece_ErreurAnnulation_SallePresenteReponse}));
  EXPECT_EQ(R.ControlerChangementEtat(V{repondue, sansReponse}, true, tdrDemandeAnnulee), R_{});
  EXPECT_EQ(R.ControlerChangementEtat(V{repondue, 9999, sansReponse}, false, tdrDemandeValidee),
            (R_{ece_ErreurValidation_CoursNonPlacer, ece_ErreurValidation_AucuneSalle}));
  // Two of the parent's children are unplaced within the weeks asked; the placed one and the later one are not.
  EXPECT_EQ(
      R.ControlerChangementEtat(V{duPere}, false, tdrDemandeValidee),
      (R_{ece_ErreurValidation_CoursNonPlacer, ece_ErreurValidation_CoursNonPlacer, ece_ErreurValidation_AucuneSalle}));
  EXPECT_EQ(R.ControlerChangementEtat(V{repondue}, false, tdrDemandeRefusee), R_{});
}

class Fusion : public Demandes {
 public:
  uint32_t Simple(const TypeDomaine& ASemaines) { return p.P.Cours(Pose, 0, 2, ASemaines); }
  void Modifier(uint32_t ACours, void (*AModifier)(TypeCours&)) {
    TypeCours c = *p.Base->XiCours->Contenu(ACours);
    AModifier(c);
    p.Base->XiCours->ModifierArticle(ACours, c);
  }
  TypeFlagsFusionCours Verifier(const V& ACours, uint32_t& APere) {
    TypeFlagsFusionCours flags = 0;
    APere = p.R.CoursProtectionDemande->VerifierFusionCours(ACours, flags);
    return flags;
  }
  TypeFlagsFusionCours Verifier(const V& ACours) {
    uint32_t pere = 0;
    return Verifier(ACours, pere);
  }
};

TEST_F(Fusion, ObstaclesEntreCoursSimples) {
  const uint32_t a = Simple(Semaines(1, 10));
  const uint32_t b = Simple(Semaines(11, 20));
  const uint32_t chevauche = Simple(Semaines(5, 15));
  uint32_t pere = 99;
  EXPECT_EQ(Verifier({b, a}, pere), FusionPossible);
  EXPECT_EQ(pere, 0u);
  EXPECT_EQ(Verifier({a, chevauche}), FusionSemainesSuperposees);
  Modifier(a, [](TypeCours& c) { c.Fractionnement = Superposable; });
  Modifier(chevauche, [](TypeCours& c) { c.Fractionnement = Superposable; });
  EXPECT_EQ(Verifier({a, chevauche}), FusionPossible);
  EXPECT_EQ(Verifier({a, b}), FusionMobiliteDifferente);
  Modifier(a, [](TypeCours& c) { c.Fractionnement = NonFractionnable; });

  const uint32_t proprietaire = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "P", "", 0});
  const uint32_t autreProprietaire = Simple(Semaines(30, 31));
  TypeCours c = *p.Base->XiCours->Contenu(autreProprietaire);
  c.Proprietaire = proprietaire;
  p.Base->XiCours->ModifierArticle(autreProprietaire, c);
  EXPECT_EQ(Verifier({a, autreProprietaire}), FusionProprietaireDifferent);

  const uint32_t protege = Simple(Semaines(32, 33));
  p.Base->XiProtectionCours->CreerArticle(TypeProtectionCours{0, protege, {User, proprietaire}});
  EXPECT_EQ(Verifier({a, protege}), FusionProtectionDifferente);

  const uint32_t voeux = Simple(Semaines(34, 35));
  p.Base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, voeux, 0, 5, Semaines(1, 52)});
  EXPECT_EQ(Verifier({a, voeux}), FusionVoeuxDifferents);

  const uint32_t exporte = Simple(Semaines(36, 37));
  Modifier(exporte, [](TypeCours& c) { c.StatusExportationTaviron = STV_ExporterVesk; });
  EXPECT_EQ(Verifier({a, exporte}), FusionExportationDifferente);

  const uint32_t locale = Simple(Semaines(38, 39));
  Modifier(locale, [](TypeCours& c) { c.Persistance = epLocale; });
  EXPECT_EQ(Verifier({a, locale}), FusionImpossible);
  EXPECT_EQ(Verifier({a}), FusionImpossible);
  EXPECT_EQ(Verifier({a, 9999}), FusionImpossible);
  EXPECT_EQ(Verifier({}), FusionImpossible);

  // A mobile first course: the union of the potential weeks must hold every course's weeks.
  const uint32_t m1 = Simple(Semaines(1, 2));
  const uint32_t m2 = Simple(Semaines(3, 4));
  for (uint32_t m : {m1, m2})
    Modifier(m, [](TypeCours& c) {
      c.CoursMobile = true;
      c.NombreSemaines = 2;
      c.DomainePotentiel = Semaines(1, 3);
    });
  EXPECT_EQ(Verifier({m1, m2}), FusionSemainesInsuffisantes);
  Modifier(m2, [](TypeCours& c) { c.DomainePotentiel = Semaines(3, 4); });
  EXPECT_EQ(Verifier({m1, m2}), FusionPossible);
}

TEST_F(Fusion, UnPereCedeLaPlaceASesFils) {
  const uint32_t pere = p.P.Cours(Pose, 0, 2, Semaines(1, 20), CoursPere);
  const uint32_t fils1 = p.P.Cours(Pose, 0, 2, Semaines(1, 10), CoursFils);
  const uint32_t fils2 = p.P.Cours(Pose, 0, 2, Semaines(11, 20), CoursFils);
  p.P.Parente(pere, fils1);
  p.P.Parente(pere, fils2);
  const uint32_t seul = p.P.Cours(Pose, 0, 2, Semaines(1, 20), CoursPere);
  p.P.Parente(seul, p.P.Cours(Pose, 0, 2, Semaines(1, 20), CoursFils));
  uint32_t commun = 0;
  // Both children read their parent, whose weeks meet themselves; no simple course.
  EXPECT_EQ(Verifier({pere}, commun), FusionSemainesSuperposees | FusionSansCoursSimple);
  EXPECT_EQ(commun, pere);
  EXPECT_EQ(Verifier({fils2, fils1}, commun), FusionSemainesSuperposees | FusionSansCoursSimple);
  EXPECT_EQ(Verifier({seul}), FusionImpossible);
  // A child of another parent with a simple course.
  const uint32_t simple = Simple(Semaines(30, 31));
  EXPECT_EQ(Verifier({fils1, simple, seul}, commun), FusionSemainesSuperposees | FusionPeresDifferents);
  EXPECT_EQ(commun, pere);
}

}  // namespace
}  // namespace korvo::tests
