// The student-absence service: its contract, the cut of a period around the locked weeks, the merge of periods with
// the student's absences (the edge cases as one table), the templates of a new absence, the refusals, the batches
// (each element undone whole when it fails), the remote guard, and random sequences of periods entered and removed
// against a model of the year's places.
#include "planning/entites/ImplServiceZK_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSType.h"
#include "serialisation/Valeurs/FactoryZK_TypeSemaineEtPlace.h"

namespace korvo::tests {
namespace {

// An absence as the tests compare it: its period, its reason (rank in Motifs), settled, its counters.
struct TEtat {
  uint32_t S1;
  int32_t P1;
  uint32_t S2;
  int32_t P2;
  int32_t Motif;
  bool Reglee = false;
  int32_t Lettres = 0, SMS = 0;
  friend bool operator==(const TEtat&, const TEtat&) = default;
};

void PrintTo(const TEtat& E, std::ostream* os) {
  *os << "(" << E.S1 << "," << E.P1 << " - " << E.S2 << "," << E.P2 << " m" << E.Motif << (E.Reglee ? " r" : "") << " "
      << E.Lettres << "/" << E.SMS << ")";
}

// Student Sand; three reasons (the first the default one); the time grid of a generated planning.
class ServiceAbsenceEleve : public EntitesServies {
 protected:
  ServiceAbsenceEleve() {
    AppelEnTransaction(*Xi, [&] {
      Eleve = P->Eleve("Sand");
      for (const char* libelle : {"Maladie", "Retard", "Sortie"}) {
        TypeMotifAbsence m;
        Xi->XiMotifAbsence->InitialiserArticle(m);
        m.Libelle = libelle;
        m.EstParDefaut = Motifs.empty();
        Motifs.push_back(Xi->XiMotifAbsence->CreerArticle(m));
      }
      TypeSMSTypeCP t;
      Xi->XiSMSType->InitialiserArticle(t);
      for (const char* libelle : {"Absence", "Retard"}) {
        t.Libelle = libelle;
        t.Texte = libelle;
        ModelesSMS.push_back(Xi->XiSMSType->CreerArticle(t));
      }
    });
    L = Xi->ParametresTemps->GetPlacesParSemaine() - 1;
  }

  uint32_t Absence(const TEtat& E, uint32_t AEleve = 0) {
    TypeAbsenceEleve a;
    a.NumeroEleve = AEleve ? AEleve : Eleve;
    a.SemaineDebut = E.S1;
    a.PlaceDebut = E.P1;
    a.SemaineFin = E.S2;
    a.PlaceFin = E.P2;
    a.NumeroMotifAbsence = Motifs[static_cast<size_t>(E.Motif)];
    a.Reglee = E.Reglee;
    a.CompteurLettresEnvoyees = E.Lettres;
    a.CompteurSMSEnvoyes = E.SMS;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiAbsenceEleve->CreerArticle(a); });
    return n;
  }
  // The student's absences by end.
  std::vector<TEtat> Etat(uint32_t AEleve = 0) {
    std::vector<TEtat> etat;
    for (uint32_t n : Xi->XiAbsenceEleve->ChercherParEleve(AEleve ? AEleve : Eleve)) {
      const TypeAbsenceEleve& a = *Xi->XiAbsenceEleve->Contenu(n);
      const auto motif = std::find(Motifs.begin(), Motifs.end(), a.NumeroMotifAbsence) - Motifs.begin();
      etat.push_back({a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, static_cast<int32_t>(motif), a.Reglee,
                      a.CompteurLettresEnvoyees, a.CompteurSMSEnvoyes});
    }
    return etat;
  }
  // The article no longer holds the absence of that identifier (its number may be given again).
  bool Remplacee(uint32_t ANumero, uint32_t AIdent) {
    const TypeAbsenceEleve* a = Xi->XiAbsenceEleve->Contenu(ANumero);
    return !a || a->Ident != AIdent;
  }
  void Verrouiller(const TypeDomaine& ASemaines) {
    AppelEnTransaction(*Xi, [&] { Xi->ParametresTemps->SetDomaineVerrouillage(ASemaines); });
  }

  TRef<IServiceAbsenceEleve> Service{korvo::ServiceAbsenceEleve(*Liste)};
  uint32_t Eleve = 0;
  std::vector<uint32_t> Motifs, ModelesSMS;
  int32_t L = 0;  // the last place of a week
};

TEST_F(ServiceAbsenceEleve, ContratEtAccesseurs) {
  TXiAbsenceEleve* xi = Xi->XiAbsenceEleve;
  VerifierContrat<IServiceAbsenceEleve>(
      "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}",
      {"AjouterPeriode", "SupprimerPeriode", "ModifierReglement", "ModifierReglementTableau", "ModifierMotif",
       "ModifierMotifAbsenceTableau", "ModifierLettreTypeEleve", "ModifierLettreTypeEleveTableau",
       "ModifierLettreTypeResponsable", "ModifierLettreTypeResponsableTableau", "ModifierSMSTypeEleve",
       "ModifierSMSTypeEleveTableau", "ModifierSMSTypeResponsable", "ModifierSMSTypeResponsableTableau",
       "ModifierCompteurLettresEnvoyees", "ModifierCompteurSMSEnvoyes", "Supprimer", "SupprimerTableau"},
      {{"AjouterPeriode", "ANumeroEleve", Xi->XiEleve},
       {"AjouterPeriode", "ANumeroMotif", Xi->XiMotifAbsence},
       {"SupprimerPeriode", "ANumeroEleve", Xi->XiEleve},
       {"ModifierReglement", "ANumeroAbsenceEleve", xi},
       {"ModifierReglementTableau", "ATableauAbsences.Elements", xi},
       {"ModifierMotif", "ANumeroMotifAbsence", Xi->XiMotifAbsence},
       {"ModifierMotifAbsenceTableau", "ATableauAbsences.Elements", xi},
       {"ModifierMotifAbsenceTableau", "ANumeroMotifAbsence", Xi->XiMotifAbsence},
       {"ModifierLettreTypeEleve", "ANumeroLettreTypeEleve", Xi->XiLettreType},
       {"ModifierLettreTypeResponsableTableau", "ANumeroLettreTypeResponsable", Xi->XiLettreType},
       {"ModifierSMSTypeEleveTableau", "ATableauAbsences.Elements", xi},
       {"ModifierSMSTypeResponsable", "ANumeroSMSTypeResponsable", Xi->XiSMSType},
       {"ModifierCompteurSMSEnvoyes", "ANumeroAbsenceEleve", xi},
       {"Supprimer", "ANumeroAbsenceEleve", xi},
       {"SupprimerTableau", "ATableauAbsences.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceAbsenceEleve*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAbsenceEleve(*Xi).get(), Service.get());
}

TEST_F(ServiceAbsenceEleve, DecoupageAutourDesSemainesVerrouillees) {
  const TFactoryTypeSemaineEtPlace& f = *Xi->FactoryTypeSemaineEtPlace;
  using T = std::tuple<int, int, int, int>;
  const struct {
    const char* Cas;
    T Intervalle;
    TypeDomaine Verrou;
    std::vector<T> Morceaux;
  } cas[] = {
      {"aucune semaine verrouillée", {3, 2, 5, 4}, DomaineVide, {{3, 2, 5, 4}}},
      {"une semaine au milieu", {3, 2, 5, 4}, TypeDomaine::Semaine(4), {{3, 2, 3, L}, {5, 0, 5, 4}}},
      {"le début verrouillé", {3, 2, 5, 4}, TypeDomaine::Intervalle(2, 3), {{4, 0, 5, 4}}},
      {"la fin verrouillée", {3, 2, 5, 4}, TypeDomaine::Semaine(5), {{3, 2, 4, L}}},
      {"tout verrouillé", {3, 2, 5, 4}, TypeDomaine::Intervalle(3, 5), {}},
      {"deux trous",
       {1, 0, 9, 1},
       TypeDomaine::Semaine(3) + TypeDomaine::Intervalle(6, 7),
       {{1, 0, 2, L}, {4, 0, 5, L}, {8, 0, 9, 1}}},
      {"jusqu'à la dernière place de l'année", {51, 3, 52, L}, DomaineVide, {{51, 3, 52, L}}},
      {"la semaine 52 verrouillée", {50, 3, 52, L}, TypeDomaine::Semaine(52), {{50, 3, 51, L}}},
      {"début après la fin", {5, 4, 5, 2}, DomaineVide, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto [s1, p1, s2, p2] = c.Intervalle;
    std::vector<T> morceaux;
    for (const TypeIntervalSemaineEtPlace& m : TMergeHandler::SplitOnLockedWeeks(
             f.GetIntervalSemaineEtPlace(static_cast<uint8_t>(s1), p1, static_cast<uint8_t>(s2), p2), c.Verrou))
      morceaux.emplace_back(m.Du.Semaine, m.Du.Place, m.Au.Semaine, m.Au.Place);
    EXPECT_EQ(morceaux, c.Morceaux);
  }
}

// The edge cases of periods entered and removed, each from the absences given, with the weeks given locked.
TEST_F(ServiceAbsenceEleve, CasLimitesDesPeriodes) {
  ASSERT_GE(L, 9);
  const uint32_t m0 = Motifs[0], m1 = Motifs[1];
  struct TCas {
    const char* Cas;
    std::vector<TEtat> Avant;
    TypeDomaine Verrou;
    std::function<void(uint32_t APremiere)> Operation;
    std::vector<TEtat> Apres;
    bool PremiereRemplacee = false;  // the first absence given no longer exists
  };
  const std::vector<TCas> cas = {
      {"période égale d'une absence d'un autre motif : remplacée, compteurs repris",
       {{5, 0, 5, 3, 1, false, 2, 1}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, true, m0); },
       {{5, 0, 5, 3, 0, true, 2, 1}},
       true},
      {"même motif, finit une place avant : une seule absence",
       {{5, 4, 5, 6, 0, false, 1, 0}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, false, m0); },
       {{5, 0, 5, 6, 0, false, 1, 0}},
       true},
      {"même motif, touche par la fin d'une autre semaine",
       {{4, 0, 4, L, 0}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, false, m0); },
       {{4, 0, 5, 3, 0}},
       true},
      {"retrait au milieu : la tête garde les compteurs, la queue à zéro",
       {{5, 0, 6, L, 0, false, 3, 2}},
       DomaineVide,
       [&](uint32_t) { Service->SupprimerPeriode(Eleve, 6, 0, 6, 2); },
       {{5, 0, 5, L, 0, false, 3, 2}, {6, 3, 6, L, 0, false, 0, 0}}},
      {"retrait qui ne fait que toucher : rien",
       {{5, 0, 5, 3, 0, false, 1, 1}},
       DomaineVide,
       [&](uint32_t) { Service->SupprimerPeriode(Eleve, 5, 4, 5, 6); },
       {{5, 0, 5, 3, 0, false, 1, 1}}},
      {"retrait du début",
       {{5, 0, 5, 6, 1}},
       DomaineVide,
       [&](uint32_t) { Service->SupprimerPeriode(Eleve, 4, 0, 5, 2); },
       {{5, 3, 5, 6, 1}}},
      {"période toute en semaines verrouillées : rien",
       {{2, 0, 2, 3, 0}},
       TypeDomaine::Intervalle(8, 9),
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 8, 0, 9, L, false, m0); },
       {{2, 0, 2, 3, 0}}},
      {"période sur une semaine verrouillée : une absence de chaque côté",
       {},
       TypeDomaine::Semaine(8),
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 7, 3, 9, 2, false, m1); },
       {{7, 3, 7, L, 1}, {9, 0, 9, 2, 1}}},
      {"jusqu'à la dernière place de la semaine 52",
       {{52, 0, 52, L, 1, false, 1, 1}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 52, 3, 52, L, false, m0); },
       {{52, 0, 52, 2, 1, false, 1, 1}, {52, 3, 52, L, 0, false, 1, 1}}},
      {"autre motif chevauché : coupé de part et d'autre",
       {{5, 0, 5, 9, 1, false, 4, 4}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 3, 5, 5, false, m0); },
       {{5, 0, 5, 2, 1, false, 4, 4}, {5, 3, 5, 5, 0, false, 4, 4}, {5, 6, 5, 9, 1, false, 0, 0}}},
      {"autre motif qui touche, même règlement : inchangé, compteurs repris",
       {{5, 4, 5, 6, 1, true, 2, 3}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, true, m0); },
       {{5, 0, 5, 3, 0, true, 2, 3}, {5, 4, 5, 6, 1, true, 2, 3}}},
      {"absence couverte d'un autre règlement : supprimée sans reprise",
       {{5, 2, 5, 3, 1, true, 2, 3}},
       DomaineVide,
       [&](uint32_t) { Service->AjouterPeriode(Eleve, 5, 0, 5, 6, false, m0); },
       {{5, 0, 5, 6, 0, false, 0, 0}},
       true},
      {"ModifierReglement : nouvel article, même période",
       {{5, 0, 5, 3, 1, false, 2, 1}},
       DomaineVide,
       [&](uint32_t APremiere) { Service->ModifierReglement(APremiere, true); },
       {{5, 0, 5, 3, 1, true, 2, 1}},
       true},
      {"ModifierMotif : réglée selon le motif justifié",
       {{5, 0, 5, 3, 1, true}},
       DomaineVide,
       [&](uint32_t APremiere) { Service->ModifierMotif(APremiere, Motifs[2]); },
       {{5, 0, 5, 3, 2, false}},
       true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiAbsenceEleve->Numeros()) Xi->XiAbsenceEleve->Supprimer(n);
    });
    Verrouiller(c.Verrou);
    uint32_t premiere = 0;
    for (const TEtat& e : c.Avant) {
      const uint32_t n = Absence(e);
      if (!premiere) premiere = n;
    }
    const uint32_t ident = premiere ? Xi->XiAbsenceEleve->Contenu(premiere)->Ident : 0;
    ASSERT_EQ(Refus([&] { c.Operation(premiere); }), "");
    EXPECT_EQ(Etat(), c.Apres);
    if (premiere) EXPECT_EQ(Remplacee(premiere, ident), c.PremiereRemplacee);
  }
}

// The new absence's templates: the reason's for a recipient who takes them, else those taken over.
TEST_F(ServiceAbsenceEleve, ModelesDeLaNouvelleAbsence) {
  AppelEnTransaction(*Xi, [&] {
    TypeMotifAbsence m = *Xi->XiMotifAbsence->Contenu(Motifs[0]);
    m.SMSTypeEleve = ModelesSMS[0];
    Xi->XiMotifAbsence->ModifierArticle(Motifs[0], m);
    TypeEleve e = *Xi->XiEleve->Contenu(Eleve);
    e.AvecReceptionSMS = false;
    Xi->XiEleve->ModifierArticle(Eleve, e);
  });
  const uint32_t ancienne = Absence({5, 4, 5, 6, 0});
  AppelEnTransaction(*Xi, [&] {
    TypeAbsenceEleve a = *Xi->XiAbsenceEleve->Contenu(ancienne);
    a.NumeroSMSTypeEleve = ModelesSMS[1];
    a.NumeroSMSTypeResponsable = ModelesSMS[1];
    Xi->XiAbsenceEleve->ModifierArticle(ancienne, a);
  });
  // Without SMS for the student: the templates of the absence absorbed.
  ASSERT_EQ(Refus([&] { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, false, Motifs[0]); }), "");
  ASSERT_EQ(Xi->XiAbsenceEleve->Nombre(), 1u);
  const uint32_t n = Xi->XiAbsenceEleve->ChercherParEleve(Eleve)[0];
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(n)->NumeroSMSTypeEleve, ModelesSMS[1]);
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(n)->NumeroSMSTypeResponsable, ModelesSMS[1]);
  // With SMS for the student: the reason's template for him; none of the guardians takes SMS.
  AppelEnTransaction(*Xi, [&] {
    TypeEleve e = *Xi->XiEleve->Contenu(Eleve);
    e.AvecReceptionSMS = true;
    Xi->XiEleve->ModifierArticle(Eleve, e);
  });
  ASSERT_EQ(Refus([&] { Service->ModifierReglement(n, true); }), "");
  const uint32_t m = Xi->XiAbsenceEleve->ChercherParEleve(Eleve)[0];
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(m)->NumeroSMSTypeEleve, ModelesSMS[0]);
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(m)->NumeroSMSTypeResponsable, ModelesSMS[1]);
}

// The new absence's guardian templates: the reason's letter template when at least one guardian of the student takes
// the information mailings, its SMS template when at least one takes SMS; otherwise those of the absence absorbed.
// Only the student's own guardians count, and the guardian's flags, not the link's.
TEST_F(ServiceAbsenceEleve, ModelesDesResponsables) {
  uint32_t lettreMotif = 0, lettreReprise = 0;
  AppelEnTransaction(*Xi, [&] {
    for (uint32_t* lettre : {&lettreMotif, &lettreReprise}) {
      const std::string libelle = lettre == &lettreMotif ? "Absence" : "Relance";
      TypeFichierExterne f;
      f.Genre = 2;
      f.CheminRelatif = libelle + ".rtf";
      TypeLettreTypeCP l;
      Xi->XiLettreType->InitialiserArticle(l);
      l.Libelle = libelle;
      l.NumeroFichierExterne = Xi->XiFichierExterne->CreerArticle(f);
      *lettre = Xi->XiLettreType->CreerArticle(l);
    }
    TypeMotifAbsence m = *Xi->XiMotifAbsence->Contenu(Motifs[0]);
    m.LettreTypeResponsable = lettreMotif;
    m.SMSTypeResponsable = ModelesSMS[0];
    Xi->XiMotifAbsence->ModifierArticle(Motifs[0], m);
  });
  struct TResponsableCas {
    bool Courrier, SMS;
    bool AutreEleve = false;  // linked to another student only
    bool LienCourrier = false;
  };
  struct TCas {
    const char* Cas;
    std::vector<TResponsableCas> Responsables;
    bool LettreDuMotif, SMSDuMotif;
  };
  const std::vector<TCas> cas = {
      {"sans responsable", {}, false, false},
      {"un responsable sans envoi", {{false, false}}, false, false},
      {"un responsable par courrier", {{true, false}}, true, false},
      {"un responsable par SMS", {{false, true}}, false, true},
      {"un responsable par courrier et SMS", {{true, true}}, true, true},
      {"deux responsables, l'un par courrier, l'autre par SMS", {{true, false}, {false, true}}, true, true},
      {"le responsable d'un autre élève", {{true, true, true}}, false, false},
      {"le lien destinataire du courrier, pas le responsable", {{false, false, false, true}}, false, false},
  };
  int rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    uint32_t eleve = 0;
    AppelEnTransaction(*Xi, [&] {
      eleve = P->Eleve("Eleve " + std::to_string(++rang));
      const uint32_t autre = P->Eleve("Autre " + std::to_string(rang));
      uint32_t niveau = 0;
      for (const TResponsableCas& r : c.Responsables) {
        TypeResponsable responsable;
        Xi->XiResponsable->InitialiserArticle(responsable);
        responsable.Nom = "Responsable " + std::to_string(rang);
        responsable.Prenoms = std::to_string(++niveau);
        responsable.DestinataireEnvoiInfo = r.Courrier;
        responsable.SMSAutorise = r.SMS;
        Xi->XiRelationEleveResponsable->CreerArticle(
            TypeRelationEleveResponsable{0, r.AutreEleve ? autre : eleve, Xi->XiResponsable->CreerArticle(responsable),
                                         niveau, 0, false, r.LienCourrier});
      }
    });
    // The absence absorbed carries the other templates.
    const uint32_t ancienne = Absence({5, 4, 5, 6, 0}, eleve);
    AppelEnTransaction(*Xi, [&] {
      TypeAbsenceEleve a = *Xi->XiAbsenceEleve->Contenu(ancienne);
      a.NumeroLettreTypeResponsable = lettreReprise;
      a.NumeroSMSTypeResponsable = ModelesSMS[1];
      Xi->XiAbsenceEleve->ModifierArticle(ancienne, a);
    });
    ASSERT_EQ(Refus([&] { Service->AjouterPeriode(eleve, 5, 0, 5, 3, false, Motifs[0]); }), "");
    const std::vector<uint32_t> absences = Xi->XiAbsenceEleve->ChercherParEleve(eleve);
    ASSERT_EQ(absences.size(), 1u);
    const TypeAbsenceEleve& a = *Xi->XiAbsenceEleve->Contenu(absences[0]);
    EXPECT_EQ(Etat(eleve), (std::vector<TEtat>{{5, 0, 5, 6, 0}}));
    EXPECT_EQ(a.NumeroLettreTypeResponsable, c.LettreDuMotif ? lettreMotif : lettreReprise);
    EXPECT_EQ(a.NumeroSMSTypeResponsable, c.SMSDuMotif ? ModelesSMS[0] : ModelesSMS[1]);
  }
}

// Refused calls leave the absences as they were.
TEST_F(ServiceAbsenceEleve, Refus) {
  const uint32_t a = Absence({5, 0, 5, 3, 1});
  const uint32_t inexistant = 99999;
  VerifierRefus(Xi->XiAbsenceEleve,
                {{"motif 0, après la suppression de l'absence couverte",
                  [&] { Service->AjouterPeriode(Eleve, 5, 0, 5, 3, false, 0); }, "Exception: Article inexistant"},
                 {"élève inexistant", [&] { Service->AjouterPeriode(inexistant, 5, 0, 5, 3, false, Motifs[0]); },
                  "Exception: Article inexistant"},
                 {"motif inexistant", [&] { Service->ModifierMotif(a, inexistant); }, "Exception: Article inexistant"},
                 {"semaine 53", [&] { Service->AjouterPeriode(Eleve, 50, 0, 53, 0, false, Motifs[0]); },
                  "TResultatBaseContexteIncorrect"},
                 {"semaine 0", [&] { Service->SupprimerPeriode(Eleve, 0, 0, 5, 0); }, "TResultatBaseContexteIncorrect"},
                 {"semaine 261 (5 en octet)", [&] { Service->AjouterPeriode(Eleve, 261, 0, 261, 3, false, Motifs[0]); },
                  "TResultatBaseContexteIncorrect"},
                 {"place hors de la semaine", [&] { Service->AjouterPeriode(Eleve, 5, 0, 5, L + 1, false, Motifs[0]); },
                  "TResultatBaseContexteIncorrect"},
                 {"modèle inexistant", [&] { Service->ModifierSMSTypeEleve(a, inexistant); },
                  "Exception: Erreur de référencement"}});
}

// Each element of a batch runs in its own nested transaction: a change of reason refused after the absence was
// deleted leaves it whole under the continue options.
TEST_F(ServiceAbsenceEleve, TableauxElementParElement) {
  const uint32_t a = Absence({5, 0, 5, 3, 1, false, 2, 1}), b = Absence({6, 0, 6, 3, 1});
  const auto avant = Articles(Xi->XiAbsenceEleve);
  const uint32_t inexistant = 99999, identA = Xi->XiAbsenceEleve->Contenu(a)->Ident;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierMotifAbsenceTableau({a, b}, inexistant, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Articles(Xi->XiAbsenceEleve), avant);
  // One element done, one refused: the refused one alone listed.
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierReglementTableau({a, inexistant}, true, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{inexistant});
  EXPECT_EQ(Etat(), (std::vector<TEtat>{{5, 0, 5, 3, 1, true, 2, 1}, {6, 0, 6, 3, 1}}));
  EXPECT_TRUE(Remplacee(a, identA));
  // The field batches and the deletion batch.
  AppelEnTransaction(*Xi,
                     [&] { r = Service->ModifierSMSTypeResponsableTableau({b}, ModelesSMS[0], OOT_AnnulerSiErreur); });
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(b)->NumeroSMSTypeResponsable, ModelesSMS[0]);
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({b, inexistant}, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(Xi->XiAbsenceEleve->ArticleExiste(b));
  EXPECT_EQ(Xi->XiAbsenceEleve->Nombre(), 1u);
}

TEST_F(ServiceAbsenceEleve, GardeDistante) {
  const uint32_t a = Absence({5, 0, 5, 3, 1});
  const auto avant = Articles(Xi->XiAbsenceEleve);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"période", [&] { Distant<IServiceAbsenceEleve>()->AjouterPeriode(Eleve, 6, 0, 6, 1, false, Motifs[0]); }},
      {"retrait", [&] { Distant<IServiceAbsenceEleve>()->SupprimerPeriode(Eleve, 5, 0, 5, 1); }},
      {"règlement", [&] { Distant<IServiceAbsenceEleve>()->ModifierReglement(a, true); }},
      {"compteur", [&] { Distant<IServiceAbsenceEleve>()->ModifierCompteurSMSEnvoyes(a, 3); }},
      {"suppression", [&] { Distant<IServiceAbsenceEleve>()->Supprimer(a); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(Consultation);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiAbsenceEleve), avant);
  }
  VerifierTousRefuses(Distant<IServiceAbsenceEleve>()->SupprimerTableau({a}, OOT_ContinuerSiErreur), {a});
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_EQ(TexteRefus(*Xi, cas[3].Appel), "");
  EXPECT_EQ(Etat(), (std::vector<TEtat>{{5, 0, 5, 3, 1, false, 0, 3}, {6, 0, 6, 1, 0}}));
}

// Random periods entered and removed for one student, against the reason of each place of the year outside the
// locked weeks: the same coverage and reasons, no two absences on one place, one absence per end.
TEST_F(ServiceAbsenceEleve, SequencesAleatoiresContreLeModele) {
  const TypeDomaine verrou = TypeDomaine::Semaine(4) + TypeDomaine::Intervalle(9, 10) + TypeDomaine::Semaine(51);
  Verrouiller(verrou);
  const int32_t places = L + 1;
  const auto rang = [&](uint32_t s, int32_t p) { return static_cast<int32_t>(s - 1) * places + p; };
  for (const uint32_t graine : {1u, 7u, 42u, 2024u, 31337u}) {
    SCOPED_TRACE(graine);
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiAbsenceEleve->Numeros()) Xi->XiAbsenceEleve->Supprimer(n);
    });
    std::mt19937 alea(graine);
    std::map<int32_t, int32_t> modele;  // rank of a place -> reason
    for (int32_t pas = 0; pas < 80; ++pas) {
      // Mostly within the first weeks (many overlaps), sometimes up to the end of the year.
      const int32_t semaines = alea() % 8 == 0 ? NombreSemainesAnnee : 14;
      int32_t debut = static_cast<int32_t>(alea() % static_cast<uint32_t>(semaines * places));
      int32_t fin = debut + static_cast<int32_t>(alea() % static_cast<uint32_t>(3 * places));
      fin = std::min(fin, NombreSemainesAnnee * places - 1);
      const uint32_t s1 = static_cast<uint32_t>(debut / places + 1), s2 = static_cast<uint32_t>(fin / places + 1);
      const int32_t p1 = debut % places, p2 = fin % places;
      const bool ajout = alea() % 3 != 0;
      const int32_t motif = static_cast<int32_t>(alea() % 3);
      const bool reglee = alea() % 2 == 0;
      SCOPED_TRACE(testing::Message() << "pas " << pas << (ajout ? " ajout " : " retrait ") << s1 << "," << p1 << " - "
                                      << s2 << "," << p2 << " m" << motif);
      ASSERT_EQ(Refus([&] {
                  if (ajout)
                    Service->AjouterPeriode(Eleve, s1, p1, s2, p2, reglee, Motifs[static_cast<size_t>(motif)]);
                  else
                    Service->SupprimerPeriode(Eleve, s1, p1, s2, p2);
                }),
                "");
      for (int32_t r = debut; r <= fin; ++r) {
        if (verrou.Contient(r / places + 1)) continue;
        if (ajout)
          modele[r] = motif;
        else
          modele.erase(r);
      }
      std::map<int32_t, int32_t> couvert;
      std::set<std::pair<uint32_t, int32_t>> fins;
      for (const TEtat& e : Etat()) {
        ASSERT_TRUE(fins.emplace(e.S2, e.P2).second);
        ASSERT_LE(rang(e.S1, e.P1), rang(e.S2, e.P2));
        for (int32_t r = rang(e.S1, e.P1); r <= rang(e.S2, e.P2); ++r) ASSERT_TRUE(couvert.emplace(r, e.Motif).second);
      }
      ASSERT_EQ(couvert, modele);
    }
  }
}

}  // namespace
}  // namespace korvo::tests
