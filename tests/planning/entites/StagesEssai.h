// The internships over a served base in a temporary folder: two students, a company with its supervisor, a teacher
// and a room, two benefits in kind, an internship of the first student; the documents' files under the root of
// their genre; a user whose profile lacks the internship right; and the state a failed call must leave as it was.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "EntitesEssai.h"
#include "planning/entites/ServiceZK_DocumentDeStage.h"
#include "planning/entites/ServiceZK_Stage.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo::tests {

class StagesServis : public EntitesServies {
 protected:
  StagesServis() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] {
      Etudiant = P->Eleve("Sand");
      Autre = P->Eleve("Hugo");
      Prof = P->Ressource(Professeur, "Curie");
      SalleB12 = P->Ressource(korvo::Salle, "B12");
      TypeEntreprise e;
      Xi->XiEntreprise->InitialiserArticle(e);
      e.Nom = "Acme";
      Entreprise = Xi->XiEntreprise->CreerArticle(e);
      TypeMaitreDeStage m;
      Xi->XiMaitreDeStage->InitialiserArticle(m);
      m.Nom = "Dupont";
      m.NumeroEntreprise = Entreprise;
      Maitre = Xi->XiMaitreDeStage->CreerArticle(m);
      for (const char* libelle : {"Repas", "Logement"}) {
        TypeAvantageEnNature a;
        a.Libelle = libelle;
        Avantages.push_back(Xi->XiAvantageEnNature->CreerArticle(a));
      }
      Stages->CreerStage(Etudiant, Entreprise, Maitre, Stage);
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(65);  // the internships
    SansStages = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  static std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
  // A document of the internship, created in a call; its number.
  uint32_t Document(uint32_t AStage, const std::string& ANom, std::string_view AContenu = "convention") {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Documents->Creer(AStage, ANom, "C:\\" + ANom, Octets(AContenu), n); });
    return n;
  }
  const TypeFichierExterne& FichierDe(uint32_t ADocument) {
    return *Xi->XiFichierExterne->Contenu(Xi->XiDocumentDeStage->Contenu(ADocument)->NumeroFichierExterne);
  }
  std::filesystem::path Racine() { return Xi->XiFichierExterne->GetRepertoireRacine(GFE_DocumentDeStage); }
  std::filesystem::path CheminDe(uint32_t ADocument) { return Racine() / FichierDe(ADocument).CheminRelatif; }
  // Every file under the documents' root with its content.
  std::map<std::string, std::string> Disque() {
    std::map<std::string, std::string> fichiers;
    if (!std::filesystem::exists(Racine())) return fichiers;
    for (const auto& f : std::filesystem::recursive_directory_iterator(Racine()))
      if (f.is_regular_file()) {
        std::ifstream flux(f.path(), std::ios::binary);
        fichiers[f.path().lexically_relative(Racine()).string()] = {std::istreambuf_iterator<char>(flux), {}};
      }
    return fichiers;
  }
  // The internship tables, the external files and the documents' files on disk.
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiStage), Articles(Xi->XiDatesDeStage),
                           Articles(Xi->XiRelationStageAvantageEnNature), Articles(Xi->XiDocumentDeStage),
                           Articles(Xi->XiFichierExterne), Disque());
  }

  TRef<IServiceStage> Stages{ServiceStage(*Liste)};
  TRef<IServiceDocumentDeStage> Documents{ServiceDocumentDeStage(*Liste)};
  uint32_t Etudiant = 0, Autre = 0, Prof = 0, SalleB12 = 0, Entreprise = 0, Maitre = 0, Stage = 0;
  std::vector<uint32_t> Avantages;
  uint32_t SansStages = 0;  // a user of a modification group with every right but the internships'
};

}  // namespace korvo::tests
