// The roll-call entry through the data-entry service on a served planning: the record of the course and week, the
// absences of the course's students, the students skipped alone, the secretariat's entries and the refusals.
#include "http/clientweb/SupHttpSaisiesAbsence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "SaisiesServiesEssai.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

constexpr uint32_t kSemaine = 5;

class SaisieAbsence : public SaisiesServies {
 protected:
  SaisieAbsence() {
    AppelEnTransaction(*Xi, [&] {
      Prof = P->Ressource(Professeur, "Prof");
      Autre = P->Ressource(Professeur, "Autre");
      Classe6A = P->Ressource(Classe, "6A");
      Salle1 = P->Ressource(Salle, "S1");
      for (const char* nom : {"E1", "E2", "E3"}) {
        Eleves.push_back(P->Eleve(nom));
        P->Sejour(Eleves.back(), Classe6A);
      }
      Dehors = P->Eleve("Dehors");
      Cours = P->Cours(Pose, 2, 2, TypeDomaine::Intervalle(1, 10));
      P->Affecter(Cours, Prof, TypeDomaine::Intervalle(1, 6));
      P->Affecter(Cours, Autre, TypeDomaine::Intervalle(7, 10));
      P->Affecter(Cours, Classe6A, TypeDomaine::Intervalle(1, 10));
      TypeMotifAbsence m;
      m.Libelle = "Maladie";
      Motif = Xi->XiMotifAbsence->CreerArticle(m);
    });
  }

  std::string N(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->IdentDeNumero(ANumero));
  }
  // An "Eleve" item with its absences (state, first and last place).
  struct TAbsence {
    int Etat;
    uint32_t Debut, Fin;
  };
  TRemplir Appel(bool AFait, std::vector<std::pair<uint32_t, std::vector<TAbsence>>> AEleves,
                 uint32_t ASemaine = kSemaine, const TRemplir& APlus = {}) {
    return [=, this](TNoeudXml r) {
      TXmlUtilitaireProduit::CreerCardinal(r, "Semaine", ASemaine);
      TNoeudXml c = TXmlUtilitaire::AjouterNoeud(r, "Cours");
      c.SetAttribut("N", N(Xi->XiCours, Cours));
      c.SetAttribut("L", AFait ? "True" : "0");
      for (const auto& [eleve, absences] : AEleves) {
        TNoeudXml e = TXmlUtilitaire::AjouterNoeud(r, "Eleve");
        e.SetAttribut("N", eleve ? N(Xi->XiEleve, eleve) : "999999");
        for (const TAbsence& a : absences) {
          TNoeudXml n = TXmlUtilitaire::AjouterNoeud(e, "Absence");
          n.SetAttribut("E", std::to_string(a.Etat));
          TXmlUtilitaireProduit::CreerCardinal(n, "PlaceDebut", a.Debut);
          TXmlUtilitaireProduit::CreerCardinal(n, "PlaceFin", a.Fin);
          TXmlUtilitaireProduit::CreerBoolean(n, "Reglee", false);
          TNoeudXml m = TXmlUtilitaire::AjouterNoeud(n, "Motif");
          m.SetAttribut("N", N(Xi->XiMotifAbsence, Motif));
        }
      }
      if (APlus) APlus(r);
    };
  }
  std::string SaisirProf(const TRemplir& ARemplir) {
    return Saisir(HttpSaisieClientLeger_Absence, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, ARemplir);
  }
  // The absences of the student: (first place, last place), in number order.
  std::vector<std::pair<int32_t, int32_t>> Absences(uint32_t AEleve) {
    std::vector<std::pair<int32_t, int32_t>> r;
    for (uint32_t n : Xi->XiAbsenceEleve->Numeros()) {
      const TypeAbsenceEleve& a = *Xi->XiAbsenceEleve->Contenu(n);
      if (a.NumeroEleve == AEleve) r.emplace_back(a.PlaceDebut, a.PlaceFin);
    }
    return r;
  }
  uint32_t AppelDe(uint32_t ASemaine = kSemaine) { return Xi->XiAppel->TrouverAppel(Cours, ASemaine); }

  uint32_t Prof = 0, Autre = 0, Classe6A = 0, Salle1 = 0, Dehors = 0, Cours = 0, Motif = 0;
  std::vector<uint32_t> Eleves;
};

TEST_F(SaisieAbsence, AppelEtAbsences) {
  EXPECT_EQ(SaisirProf(Appel(true, {{Eleves[0], {{1, 2, 3}}}, {Eleves[1], {{1, 4, 4}, {1, 6, 7}}}})), kSucces);
  const uint32_t appel = AppelDe();
  EXPECT_NE(appel, 0u);
  EXPECT_EQ(Absences(Eleves[0]), (std::vector<std::pair<int32_t, int32_t>>{{2, 3}}));
  EXPECT_EQ(Absences(Eleves[1]).size(), 2u);
  // Flag true with a record: nothing new; state 2 changes nothing; state 3 removes.
  EXPECT_EQ(SaisirProf(Appel(true, {{Eleves[0], {{2, 2, 3}}}, {Eleves[1], {{3, 4, 4}}}})), kSucces);
  EXPECT_EQ(AppelDe(), appel);
  EXPECT_EQ(Xi->XiAppel->ChercherParNumeroCours(Cours).size(), 1u);
  EXPECT_EQ(Absences(Eleves[0]).size(), 1u);
  EXPECT_EQ(Absences(Eleves[1]).size(), 1u);
  // Flag false: the record goes; again without one removes nothing.
  EXPECT_EQ(SaisirProf(Appel(false, {})), kSucces);
  EXPECT_EQ(AppelDe(), 0u);
  EXPECT_EQ(SaisirProf(Appel(false, {})), kSucces);
  EXPECT_EQ(AppelDe(), 0u);
}

TEST_F(SaisieAbsence, ElevesIgnoresUnAUn) {
  EXPECT_EQ(SaisirProf(Appel(true, {{Dehors, {{1, 1, 1}}}, {0, {{1, 1, 1}}}, {Eleves[2], {{1, 8, 9}}}})),
            R"({"Reponse":{},"Messages_Erreur":[]})");
  EXPECT_TRUE(Absences(Dehors).empty());
  EXPECT_EQ(Absences(Eleves[2]), (std::vector<std::pair<int32_t, int32_t>>{{8, 9}}));
  EXPECT_NE(AppelDe(), 0u);
}

TEST_F(SaisieAbsence, SecretariatEtRefus) {
  const uint32_t secretariat = CopieUtilisateurEssai(*Xi, Utilisateur(0));
  auto pour = [&](TypeHttpRessourceInternet AGenre, uint32_t ANumero) {
    return [=, this](TNoeudXml r) {
      TNoeudXml n = TXmlUtilitaire::AjouterNoeud(r, "RessourceInternet");
      n.SetAttribut("G", std::to_string(AGenre));
      n.SetAttribut("N", N(Xi->XiRessource, ANumero));
    };
  };
  auto saisirSecretariat = [&](const TRemplir& ARemplir) {
    return Saisir(HttpSaisieClientLeger_Absence, HttpEspace_Secretariat, RessourceInternetAdministratifs, secretariat,
                  ARemplir);
  };
  // For a class the teacher's weeks are not checked (week 8 is the other teacher's).
  EXPECT_EQ(saisirSecretariat(Appel(true, {{Eleves[0], {{1, 1, 1}}}}, 8, pour(RessourceInternetDiplomes, Classe6A))),
            kSucces);
  EXPECT_NE(AppelDe(8), 0u);
  const std::string horsCours = R"({"Reponse":{},"Erreur_Saisie":true})";
  const struct {
    const char* Cas;
    std::string Rapport;
    std::string Attendu;
  } cas[] = {
      {"professeur hors du cours cette semaine", SaisirProf(Appel(true, {}, 8)), horsCours},
      {"secrétariat pour le professeur hors du cours",
       saisirSecretariat(Appel(true, {}, 8, pour(RessourceInternetEnseignants, Prof))), horsCours},
      {"secrétariat pour une salle",
       saisirSecretariat(Appel(true, {}, kSemaine, pour(RessourceInternetSalles, Salle1))),
       Critique("Genre ressource internet incorrect !")},
      {"espace des étudiants",
       Saisir(HttpSaisieClientLeger_Absence, HttpEspace_Etudiants, RessourceInternetEtudiants, Eleves[0],
              Appel(true, {})),
       Critique("Genre espace incorrect !")},
      {"sans semaine", SaisirProf([&](TNoeudXml r) {
         Appel(true, {})(r);
         TXmlUtilitaire::DetruireNoeud(r, "Semaine");
       }),
       Critique("Erreur xml")},
      {"cours sans L", SaisirProf([&](TNoeudXml r) {
         Appel(true, {})(r);
         TNoeudXml c;
         TXmlUtilitaire::GetNoeud(c, r, "Cours");
         c.SupprimerAttribut("L");
       }),
       Critique("Erreur xml")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(c.Rapport, c.Attendu);
  }
  EXPECT_EQ(AppelDe(), 0u);
  // The rule refusal's own text, which the report leaves out, run by the handler alone.
  THttpSaisieAbsence saisie(Xi.get(), Service->Utilitaires(), Service->XmlDonnee());
  TXmlUtilitaireDonnee doc;
  TNoeudXml racine = doc.CreerRacine("Saisies");
  Appel(true, {}, 8)(racine);
  TParametresHttpSaisie p(nullptr);
  p.NoeudParametres = racine;
  p.GenreUtilisateur = RessourceInternetEnseignants;
  p.NumeroUtilisateur = Prof;
  std::string message;
  try {
    AppelEnTransaction(*Xi, [&] { saisie.Executer(p); });
  } catch (const EErreurSaisieHttp& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "Le professeur n'est pas dans le cours sur le domaine, saisie impossible !");
}

}  // namespace
}  // namespace korvo::tests
