// The time-parameters service over the course test base, with doubles of the entity services it calls that write
// what those services would (deletions, dates): the shift of the year's week data, the new year's purge and grading
// calendars, the closing of elapsed weeks, and the refusals that leave the base as it was.
#include "planning/services/ImplServiceZK_ParametresTemps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "EntitesTempsEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo::tests {
namespace {

// The course base, the entity doubles in its list, the service.
struct TTempsEssai : TCoursEssai {
  TTempsEssai() { Entites.Inscrire(Liste); }
  // A shift (or a new year) with the first date unchanged, in a call transaction; the refusal's text, empty on
  // success.
  std::string Changer(int32_t ADecalage, bool ADepositionner = false, bool ASupprimer = false) {
    return TexteRefus(*Xi, [&] {
      Temps->ModifierPremiereDate(Xi->ParametresTemps->GetPremiereDate(), ADecalage, ADepositionner, ASupprimer);
    });
  }
  template <class X, class T>
  uint32_t Article(X* ATable, T AArticle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = ATable->CreerArticle(AArticle); });
    return n;
  }
  uint32_t Absence(uint32_t ADebut, uint32_t AFin, int32_t APlaceFin = 0) {
    if (Eleve == 0) AppelEnTransaction(*Xi, [&] { Eleve = Constructeur->Eleve("Eleve"); });
    TypeAbsenceEleve a;
    a.NumeroEleve = Eleve;
    a.SemaineDebut = ADebut;
    a.SemaineFin = AFin;
    a.PlaceFin = APlaceFin;
    return Article(Xi->XiAbsenceEleve, a);
  }
  uint32_t PeriodeNotation(uint32_t ACalendrier, const std::string& ALibelle) {
    TypePeriodeNotation p;
    Xi->XiPeriodeNotation->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.NumeroCalendrierNotation = ACalendrier;
    return Article(Xi->XiPeriodeNotation, p);
  }
  uint32_t CalendrierNotation(const std::string& ALibelle) {
    TypeCalendrierNotation c;
    c.Libelle = ALibelle;
    return Article(Xi->XiCalendrierNotation, c);
  }

  TJournalEntites JE;
  uint32_t Eleve = 0;
  TEntitesTempsEssai Entites{*Xi, JE};
  TRef<TSourceUtilisateursEssai> Source{TSourceUtilisateursEssai::Standard()};
  TRef<TServiceParametresTemps> Temps{TServiceInvocable::CreerService<TServiceParametresTemps>(
      &Liste, nullptr, Xi.get(),
      TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source), true)))};
};

TEST(ServiceParametresTemps, DecalerDomaine) {
  const struct {
    TypeDomaine Semaines;
    int32_t Decalage;
    TypeDomaine Attendu;
  } cas[] = {
      {TypeDomaine::Semaine(1) + TypeDomaine::Semaine(2) + TypeDomaine::Semaine(5), 2, TypeDomaine::Semaine(3)},
      {TypeDomaine::Intervalle(1, 2), 2, TypeDomaine()},
      {TypeDomaine::Intervalle(50, 52), -1, TypeDomaine::Intervalle(51, 52)},
      {TypeDomaine::Intervalle(1, 52), -52, TypeDomaine()},
      {TypeDomaine::Intervalle(1, 3), 0, TypeDomaine::Intervalle(1, 3)},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TServiceParametresTemps::DecalerDomaine(c.Semaines, c.Decalage).ToString(), c.Attendu.ToString())
        << c.Semaines.ToString() << " " << c.Decalage;
}

TEST(ServiceParametresTemps, DecalageDeDeuxSemainesRetireLesSemainesSortiesEtSupprimeLesCoursVides) {
  TTempsEssai e;
  const uint32_t garde = e.Cours(TypeDomaine::Semaine(1) + TypeDomaine::Semaine(2) + TypeDomaine::Semaine(5), {}, {});
  const uint32_t vide = e.Cours(TypeDomaine::Intervalle(1, 2), {}, {});
  e.Verrouiller(TypeDomaine::Intervalle(3, 4));
  EXPECT_EQ(e.Changer(2), "");
  ASSERT_TRUE(e.Existe(garde));
  EXPECT_EQ(e.Lire(garde).DomaineCours.ToString(), TypeDomaine::Semaine(3).ToString());
  EXPECT_EQ(e.Lire(garde).NombreSemaines, 1);
  EXPECT_FALSE(e.Existe(vide));
  // The locked weeks move with the year.
  EXPECT_EQ(e.Xi->ParametresTemps->GetDomaineVerrouillage().ToString(), TypeDomaine::Intervalle(1, 2).ToString());
  EXPECT_EQ(e.JE.Appels.front(), "IServiceJourFerie.SupprimerHorsDates");
}

TEST(ServiceParametresTemps, AbsencesEtAppelsSuiventLeDecalage) {
  TTempsEssai e;
  const uint32_t debut = e.Absence(1, 3), fin = e.Absence(51, 52), longue = e.Absence(40, 51, 1);
  const uint32_t cours = e.Cours(TypeDomaine::Intervalle(1, 52), {}, {});
  TypeAppel appel;
  appel.NumeroCours = cours;
  appel.Semaine = 52;
  const uint32_t dernier = e.Article(e.Xi->XiAppel, appel);
  appel.Semaine = 10;
  const uint32_t dixieme = e.Article(e.Xi->XiAppel, appel);
  EXPECT_EQ(e.Changer(-2), "");
  EXPECT_EQ(e.Xi->XiAbsenceEleve->Contenu(debut)->SemaineDebut, 3u);
  EXPECT_EQ(e.Xi->XiAbsenceEleve->Contenu(debut)->SemaineFin, 5u);
  EXPECT_FALSE(e.Xi->XiAbsenceEleve->ArticleExiste(fin));
  EXPECT_EQ(e.Xi->XiAbsenceEleve->Contenu(longue)->SemaineFin, 52u);
  EXPECT_FALSE(e.Xi->XiAppel->ArticleExiste(dernier));
  EXPECT_EQ(e.Xi->XiAppel->Contenu(dixieme)->Semaine, 12u);
}

// Absences of one student moved a week later: ends pass one another's old places without meeting, and two whose ends
// are cut to the last week end at the same place: the change goes through, the one reaching that end first absorbs
// the other (earliest start, unsettled while either is, what was sent counted, a missing reason taken), journaled.
TEST(ServiceParametresTemps, AbsencesArreteesALaDerniereSemaineFusionneesSansAnnulerLeChangement) {
  TTempsEssai e;
  TJournalCapture capture;
  const uint32_t courte = e.Absence(5, 10), suivante = e.Absence(6, 11);
  const uint32_t longue = e.Absence(40, 51, 3), derniere = e.Absence(45, 52, 3);
  AppelEnTransaction(*e.Xi, [&] {
    TypeAbsenceEleve a = *e.Xi->XiAbsenceEleve->Contenu(longue);
    a.Reglee = true;
    a.CompteurLettresEnvoyees = 1;
    e.Xi->XiAbsenceEleve->ModifierArticle(longue, a);
    a = *e.Xi->XiAbsenceEleve->Contenu(derniere);
    a.CompteurLettresEnvoyees = 2;
    a.CompteurSMSEnvoyes = 1;
    e.Xi->XiAbsenceEleve->ModifierArticle(derniere, a);
  });
  const uint32_t identLongue = e.Xi->XiAbsenceEleve->Contenu(longue)->Ident;
  EXPECT_EQ(e.Changer(-1), "");
  EXPECT_EQ(e.Xi->XiAbsenceEleve->Nombre(), 3u);
  const auto semaines = [&](uint32_t n) {
    const TypeAbsenceEleve& a = *e.Xi->XiAbsenceEleve->Contenu(n);
    return std::tuple(a.SemaineDebut, a.SemaineFin, a.PlaceFin);
  };
  EXPECT_EQ(semaines(courte), std::tuple(6u, 11u, 0));
  EXPECT_EQ(semaines(suivante), std::tuple(7u, 12u, 0));
  EXPECT_FALSE(e.Xi->XiAbsenceEleve->ArticleExiste(longue));
  ASSERT_TRUE(e.Xi->XiAbsenceEleve->ArticleExiste(derniere));
  const TypeAbsenceEleve& fusion = *e.Xi->XiAbsenceEleve->Contenu(derniere);
  EXPECT_EQ(semaines(derniere), std::tuple(41u, 52u, 3));
  EXPECT_FALSE(fusion.Reglee);
  EXPECT_EQ(fusion.CompteurLettresEnvoyees, 3);
  EXPECT_EQ(fusion.CompteurSMSEnvoyes, 1);
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("L'absence " + std::to_string(identLongue)), std::string::npos)
      << capture.journaux->Evenements[0].Detail;
}

// The course step of the shift runs "under a course operation TO_CoursDecalageSemaine, and with the placement
// counter raised", the compaction of the parents included; and "while a placement operation is in progress nothing
// is done: compaction waits until the outermost operation ends". Two children that differ only in their weeks thus
// stay apart, their parent recomputed; a family that loses a child to the shift is folded with its other one.
TEST(ServiceParametresTemps, LeDecalageGardeLesFamilles) {
  TTempsEssai e;
  const std::vector<uint32_t> famille = e.Famille();  // parent on 1-10, children on 1-5 and 6-10
  const size_t cours = e.Xi->XiCours->Nombre();
  EXPECT_EQ(e.Changer(-1), "");
  EXPECT_EQ(e.Xi->XiCours->Nombre(), cours);
  ASSERT_TRUE(e.Existe(famille[0]) && e.Existe(famille[1]) && e.Existe(famille[2]));
  EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursPere);
  EXPECT_EQ(e.Lire(famille[0]).DomaineCours.ToString(), TypeDomaine::Intervalle(2, 11).ToString());
  EXPECT_EQ(e.Lire(famille[0]).NombreSemaines, 10);
  EXPECT_EQ(e.Lire(famille[1]).DomaineCours.ToString(), TypeDomaine::Intervalle(2, 6).ToString());
  EXPECT_EQ(e.Lire(famille[2]).DomaineCours.ToString(), TypeDomaine::Intervalle(7, 11).ToString());
  EXPECT_EQ(e.Xi->XiRelationParenteCours->ListeCoursFils(famille[0]), (std::vector<uint32_t>{famille[1], famille[2]}));

  // The first child's weeks 2-6 leave the year; the parent left with the other is folded with it once the placement
  // bracket is closed (a one-child family would fail the course check): a simple course on the child's weeks.
  EXPECT_EQ(e.Changer(6), "");
  EXPECT_FALSE(e.Existe(famille[1]));
  EXPECT_FALSE(e.Existe(famille[2]));
  ASSERT_TRUE(e.Existe(famille[0]));
  EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(famille[0]).DomaineCours.ToString(), TypeDomaine::Intervalle(1, 5).ToString());
  EXPECT_EQ(e.Lire(famille[0]).NombreSemaines, 5);
  EXPECT_TRUE(e.Xi->XiRelationParenteCours->ListeCoursFils(famille[0]).empty());
}

TEST(ServiceParametresTemps, NouvelleAnneeDecoupeLesCalendriersDeNotation) {
  TTempsEssai e;
  const uint32_t calendrier = e.CalendrierNotation("Trimestres"), vide = e.CalendrierNotation("Vide");
  std::vector<uint32_t> periodes;
  for (const char* libelle : {"P1", "P2", "P3", "P4"}) periodes.push_back(e.PeriodeNotation(calendrier, libelle));
  const uint32_t seule = e.PeriodeNotation(0, "Hors calendrier");
  AppelEnTransaction(*e.Xi, [&] {
    TypePeriodeNotation p = *e.Xi->XiPeriodeNotation->Contenu(seule);
    p.DateDebut = e.Xi->ParametresTemps->GetPremiereDate();
    p.DateFin = p.DateDebut + 10;
    e.Xi->XiPeriodeNotation->ModifierArticle(seule, p);
  });
  const uint32_t absence = e.Absence(4, 6);
  EXPECT_EQ(e.Changer(0), "");
  TDateTime debut = e.Xi->ParametresTemps->GetPremiereDate();
  for (uint32_t p : periodes) {
    const TypePeriodeNotation& periode = *e.Xi->XiPeriodeNotation->Contenu(p);
    EXPECT_EQ(periode.DateDebut, debut) << periode.Libelle;
    EXPECT_EQ(periode.DateFin - periode.DateDebut, 63.0) << periode.Libelle;
    debut = periode.DateFin + 1;
  }
  EXPECT_EQ(e.Xi->XiPeriodeNotation->Contenu(seule)->DateDebut, TDateTime());
  EXPECT_EQ(e.Xi->XiPeriodeNotation->Contenu(seule)->DateFin, TDateTime());
  EXPECT_TRUE(e.Xi->XiCalendrierNotation->ArticleExiste(vide));
  EXPECT_FALSE(e.Xi->XiAbsenceEleve->ArticleExiste(absence));
}

// U and S run once, after the loop over grading calendars: also on a base without any.
TEST(ServiceParametresTemps, NouvelleAnneeSansCalendrierDeposeEtSupprimeLesCours) {
  {
    TTempsEssai e;
    const uint32_t cours = e.Cours(TypeDomaine::Intervalle(1, 10), {}, {});
    e.Ecrire(cours, [](TypeCours& c) {
      c.Etat = Impose;
      c.Place = 3;
    });
    EXPECT_EQ(e.Changer(0, true, false), "");
    for (uint32_t n : e.Xi->XiCours->Numeros())
      EXPECT_EQ(e.Lire(n).Place, e.Xi->ParametresTemps->GetPlacesParSemaine()) << n;
  }
  {
    TTempsEssai e;
    e.Cours(TypeDomaine::Intervalle(1, 10), {}, {});
    TypeServiceNotation s;
    s.NumeroMatiere = e.Matiere;
    s.NumeroMatiere = e.Matiere;
    e.Article(e.Xi->XiServiceNotation, s);
    EXPECT_EQ(e.Changer(0, false, true), "");
    EXPECT_EQ(e.Xi->XiCours->Numeros().Items().size(), 0u);
    EXPECT_EQ(e.Xi->XiServiceNotation->Numeros().Items().size(), 0u);
  }
}

// The failures the new year ignores are journaled; the rest of the change stays.
TEST(ServiceParametresTemps, EchecsIgnoresJournalises) {
  TTempsEssai e;
  TJournalCapture capture;
  TypeServiceNotation s;
  s.NumeroMatiere = e.Matiere;
  const uint32_t service = e.Article(e.Xi->XiServiceNotation, s);
  const uint32_t absence = e.Absence(1, 2);
  e.JE.Lever.insert("IServiceServiceNotation.SupprimerTableau");
  EXPECT_EQ(e.Changer(0, false, true), "");
  EXPECT_TRUE(e.Xi->XiServiceNotation->ArticleExiste(service));
  EXPECT_FALSE(e.Xi->XiAbsenceEleve->ArticleExiste(absence));
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("refusé : IServiceServiceNotation.SupprimerTableau"),
            std::string::npos);
}

TEST(ServiceParametresTemps, RefusLaisseLaBaseIntacte) {
  const struct {
    const char* Nom;
    int32_t Decalage;
    std::function<void(TTempsEssai&)> Preparer;
    std::string Texte;
  } cas[] = {
      {"verification", 1, [](TTempsEssai& e) { e.RefuserVerification = true; },
       "Erreur sur traitement comptabilisée dans les Echecs"},
      {"decalage hors limites", 53, [](TTempsEssai&) {}, "Contexte d'appel incorrect"},
      {"absence refusee", 2, [](TTempsEssai& e) { e.JE.Lever.insert("IServiceAbsenceEleve.Supprimer"); },
       "refusé : IServiceAbsenceEleve.Supprimer"},
  };
  for (const auto& c : cas) {
    TTempsEssai e;
    e.Cours(TypeDomaine::Intervalle(1, 6), {}, {});
    e.Absence(1, 1);
    e.Verrouiller(TypeDomaine::Intervalle(2, 3));
    c.Preparer(e);
    const uint64_t avant = e.Empreinte();
    const TypeParametresTemps temps = e.Xi->ParametresTemps->Valeurs();
    std::string texte;
    try {
      texte = e.Changer(c.Decalage);
    } catch (const Exception& x) {
      texte = x.Message();
    }
    EXPECT_EQ(texte, c.Texte) << c.Nom;
    EXPECT_EQ(e.Empreinte(), avant) << c.Nom;
    EXPECT_TRUE(e.Xi->ParametresTemps->Valeurs() == temps) << c.Nom;
  }
}

// From the network (argument bytes): a user whose group may modify the base moves the year, a consultation user is
// refused and nothing changes.
TEST(ServiceParametresTemps, AppelDistantGarde) {
  TTempsEssai e;
  TRef<TGestionUtilisateurConnecte> utilisateur(
      CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(e.Source)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(utilisateur.get()));
  const uint32_t cours = e.Cours(TypeDomaine::Intervalle(3, 6), {}, {});
  const TDateTime premiere = e.Xi->ParametresTemps->GetPremiereDate();
  const auto appel = [&](uint32_t AUtilisateur, int32_t ADecalage) {
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = AUtilisateur;
    utilisateur->SetContexte(c);
    return TexteRefus(*e.Xi, [&] {
      ClientOctets<IServiceParametresTemps>(&e.Liste)->ModifierPremiereDate(premiere + 7, ADecalage, false, false);
    });
  };
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(appel(102, 1), "Droits insuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Xi->ParametresTemps->GetPremiereDate(), premiere);
  EXPECT_EQ(appel(104, 1), "");
  EXPECT_EQ(e.Xi->ParametresTemps->GetPremiereDate(), premiere + 7);
  EXPECT_EQ(e.Lire(cours).DomaineCours.ToString(), TypeDomaine::Intervalle(2, 5).ToString());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
}

TEST(ServiceParametresTemps, CloturerLesSemainesEcoulees) {
  const TDateTime aujourdhui = DatePart(Maintenant());
  const struct {
    TDateTime Premiere;
    TypeDomaine Attendu;
  } cas[] = {
      {aujourdhui - 63, TypeDomaine::Intervalle(1, 9)},
      {aujourdhui - 62, TypeDomaine::Intervalle(1, 8)},
      {aujourdhui + 7, TypeDomaine()},
      {aujourdhui - 7 * 60, TypeDomaine::Intervalle(1, 52)},
  };
  for (const auto& c : cas) {
    TTempsEssai e;
    AppelEnTransaction(*e.Xi, [&] {
      e.Xi->ParametresTemps->SetPremiereDate(c.Premiere);
      e.Temps->CloturerLesSemainesEcoulees();
    });
    EXPECT_EQ(e.Xi->ParametresTemps->GetDomaineVerrouillage().ToString(), c.Attendu.ToString());
  }
}

TEST(ServiceParametresTemps, RestreindreALAnnee) {
  TTempsEssai e;
  const TDateTime F = e.Xi->ParametresTemps->GetPremiereDate(), L = e.Xi->ParametresTemps->DerniereDate(), N;
  const struct {
    TDateTime Debut, Fin;
    bool Hors;
    TDateTime DebutAttendu, FinAttendue;
  } cas[] = {
      {F - 10, F + 5, false, F, F + 5},
      {F + 5, L + 10, false, F + 5, L},
      {L + 1, N, true, L + 1, N},
      {N, F - 1, true, N, F - 1},
      {N, N, false, N, N},
  };
  for (const auto& c : cas) {
    TDateTime debut = c.Debut, fin = c.Fin;
    EXPECT_EQ(e.Temps->RestreindreALAnnee(debut, fin), c.Hors);
    EXPECT_EQ(debut, c.DebutAttendu);
    EXPECT_EQ(fin, c.FinAttendue);
  }
}

}  // namespace
}  // namespace korvo::tests
