// Doubles of the backup and archive component as the administration ports see it: the plans of the loaded base in
// fields, the verdicts set by the test, each call written down; and the model of new bases, each call written down.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "serveur/I_AdminGestionArchivageSauvegarde.h"
#include "serveur/I_ModeleSauvegardeArchivage.h"

namespace korvo::tests {

class TAdminArchivageSauvegardeEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  KORVO_CLASSE(TAdminArchivageSauvegardeEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TAdminArchivageSauvegardeEssai() : TObjetInterfacable(false) {}
  TypeParametresArchivage GetParametresArchivage() override { return Archivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return Sauvegarde; }
  int32_t GetPeriodeSauvegardeEnHeures() override { return PeriodeEnHeures; }
  std::string VerifierRepertoireArchivage() override { return VerdictArchivage; }
  std::string VerifierRepertoireSauvegarde() override { return VerdictSauvegarde; }
  bool RepertoireArchivageOK() override { return VerdictArchivage.empty(); }
  bool RepertoireSauvegardeOK() override { return VerdictSauvegarde.empty(); }
  void Reinitialiser(bool ARAJDate) override { Appels.push_back(ARAJDate ? "Reinitialiser date" : "Reinitialiser"); }
  void ReinitialiserArchivage(bool ARAJDate) override {
    Appels.push_back(ARAJDate ? "ReinitialiserArchivage date" : "ReinitialiserArchivage");
  }
  void ReinitialiserSauvegarde() override { Appels.push_back("ReinitialiserSauvegarde"); }
  void SetParametresArchivage(const TypeParametresArchivage& p) override {
    Appels.push_back("SetParametresArchivage");
    Archivage = p;
  }
  void SetParametresSauvegarde(const TypeParametresSauvegarde& p) override {
    Appels.push_back("SetParametresSauvegarde");
    Sauvegarde = p;
  }
  void LancerSauvegardeManuelle() override { Appels.push_back("Sauvegarde"); }
  void LancerArchivageManuel() override { Appels.push_back("Archivage"); }
  void LancerArchivageSpecial() override { Appels.push_back("ArchivageSpecial"); }

  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde;
  std::string VerdictArchivage;
  std::string VerdictSauvegarde;
  int32_t PeriodeEnHeures = -1;
  std::vector<std::string> Appels;
};

class TModeleSauvegardeArchivageEssai : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
  KORVO_CLASSE(TModeleSauvegardeArchivageEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IModeleSauvegardeArchivage)
 public:
  TModeleSauvegardeArchivageEssai() : TObjetInterfacable(false) {}
  void Lire() override {}
  void SetModeleActif(bool AActif) override { Appels.push_back(AActif ? "Actif" : "Inactif"); }
  // The time as its exact fraction of a day ("%.17g").
  void SetParametresArchivage(const std::string& ADestination, int32_t ANbArchives, TDateTime AHeure, bool AAvecPhotos,
                              bool AAvecLettresTypes, bool AAvecDocumentsJoints) override {
    Appels.push_back("Archivage " + ADestination + " " + std::to_string(ANbArchives) + " " +
                     (AAvecDocumentsJoints ? "D" : "-") + (AAvecLettresTypes ? "L" : "-") + (AAvecPhotos ? "P" : "-") +
                     " " + Nombre(AHeure.Valeur()));
  }
  void SetParametresSauvegarde(int32_t AFrequence, const std::string& ADestination, TDateTime APointInitial) override {
    Appels.push_back("Sauvegarde " + std::to_string(AFrequence) + " " + ADestination + " " +
                     Nombre(APointInitial.Valeur()));
  }
  void GetParametresArchivage(TypeParametresArchivage&, std::string& ARepertoire) override { ARepertoire.clear(); }
  void GetParametresSauvegarde(TypeParametresSauvegarde&, TDateTime&, std::string& ARepertoire) override {
    ARepertoire.clear();
  }
  bool EstActif() override { return false; }
  std::vector<std::string> Appels;

 private:
  static std::string Nombre(double x) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.17g", x);
    return tampon;
  }
};

}  // namespace korvo::tests
