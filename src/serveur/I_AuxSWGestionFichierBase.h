// IAuxSWGestionFichierBase: the worker behind the web console's base-file services (open, replace, rename, delete,
// folders, identity cards, upload, a current base that failed to load), registered in the extension registry. Paths
// are console paths ("|KEY|rest", CheminsConsole.h). Main thread only (called by the console's dispatcher).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/PileActions.h"

namespace korvo {

class IAuxSWGestionFichierBase : public virtual IInterface {
  KORVO_INTERFACE(IAuxSWGestionFichierBase, "{FA236F8C-D7D5-484F-ACD5-486131AC7938}")
 public:
  virtual void NouvelleBase(const std::string& nomFichier, bool forcer) = 0;
  virtual void ChargerBase(const std::string& cheminRelatif) = 0;
  virtual void Enregistrer() = 0;
  virtual void EnregistrerSous(const std::string& infos) = 0;
  virtual void Renommer(const std::string& cheminRelatif, const std::string& nouveauNom) = 0;
  virtual std::vector<uint8_t> EcrireCopieBase() = 0;
  virtual std::string GetBases(const std::vector<std::string>& categories) = 0;
  virtual std::string GetCarteIdentiteBase(const std::string& cheminRelatif) = 0;
  virtual void GererRepertoire(const std::string& code, const std::string& categorie,
                               const std::string& cheminAbsolu) = 0;
  virtual void SupprimerRepertoire(const std::string& code) = 0;
  virtual void SupprimerBase(const std::string& cheminRelatif) = 0;
  virtual void RemplacerBaseCourante(const std::string& cheminBaseCourante, const std::string& cheminRemplacement,
                                     const std::string& cheminSauvegarde) = 0;
  virtual void GererErreurBaseCourante(const std::string& message) = 0;
  // The automatic-disconnection settings: whether active, and the delay.
  virtual void GetInfosDeconnexionAutomatique(bool& activation, uint32_t& delai) = 0;
  virtual void FabriquerZipPreparationAnneeSuivante(bool forcer) = 0;
  // Answers the console path of the file stored.
  virtual std::string TelechargerBase(const std::string& nomFichier, TStream& flux) = 0;
  virtual bool PreparerNouvelleBase(TPileActions& pile) = 0;

 protected:
  ~IAuxSWGestionFichierBase() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAuxSWGestionFichierBase, IAuxSWGestionFichierBase)

}  // namespace korvo
