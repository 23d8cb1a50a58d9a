// A double of the automatic iCalendar export's settings service: it keeps the parameters of every call to
// ModifierParametres, or raises with a message when asked.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/entites/ServiceZK_ExportICAL.h"

namespace korvo::tests {

class TServiceExportICALEssai : public TObjetInterfacable, public virtual IServiceExportICAL {
  KORVO_CLASSE(TServiceExportICALEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceExportICAL)
 public:
  struct TAppel {
    TypeGenreRessourceImp Genre;
    TParametresExportAutoICAL Parametres;
  };
  TServiceExportICALEssai() : TObjetInterfacable(true) {}
  void ModifierRepertoire(TypeGenreRessourceImp, const std::string&) override {}
  void ModifierNomFichier(TypeGenreRessourceImp, const std::string&) override {}
  void ModifierExtension(TypeGenreRessourceImp, const std::string&) override {}
  void ModifierActif(TypeGenreRessourceImp, bool) override {}
  void ModifierFrequence(TypeGenreRessourceImp, TypeFrequenceImportExport) override {}
  void ModifierHeure(TypeGenreRessourceImp, TDateTime) override {}
  void ModifierIntervalle(TypeGenreRessourceImp, int32_t) override {}
  void ModifierNomFichierAvecUID(TypeGenreRessourceImp, bool) override {}
  void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp, bool) override {}
  void ModifierParametres(TypeGenreRessourceImp AType, const std::string& ARepertoire, const std::string& ANomFichier,
                          const std::string& AExtension, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID,
                          bool ANomFichierAvecCleUnique) override {
    if (!Erreur.empty()) throw Exception(Erreur);
    Appels.push_back({AType,
                      {ARepertoire, ANomFichier, AExtension, AActif, AFrequence, AHeure, AIntervalle,
                       ANomFichierAvecUID, ANomFichierAvecCleUnique}});
  }

  std::vector<TAppel> Appels;
  // Raised by ModifierParametres when not empty.
  std::string Erreur;
};

}  // namespace korvo::tests
