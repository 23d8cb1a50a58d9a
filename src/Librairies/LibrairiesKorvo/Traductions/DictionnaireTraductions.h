// The translation dictionary: the translations of the resource module in use, behind a lock because resource
// strings are read on any thread; LireChaine goes through it once it is installed.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"
#include "Librairies/LibrairiesKorvo/Traductions/TableTraductions.h"

namespace korvo {

KORVO_RS(DictionnaireTraductions, InstallationIncorrecte,
         "Installation incorrecte : impossible de charger le module de ressources.");

class IDictionnaireTraductions : public virtual INotifiableChangementDeLangue {
  KORVO_INTERFACE(IDictionnaireTraductions, "{BB602DB6-CB4D-46FF-8B6A-6B8813396D71}")
 public:
  virtual std::string TraductionParCle(const std::string& ACle) = 0;
  virtual std::string TraductionParIdRessource(int32_t AIdRessource, TypeHandleModule AModule) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) = 0;
  // A language module is in use and carries its locale entry.
  virtual bool ModuleDeRessourcesCharge() = 0;
};

class TDictionnaireTraductions : public TObjetInterfacable, public virtual IDictionnaireTraductions {
  KORVO_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue, IDictionnaireTraductions)
 public:
  // Loads the translations of the resource module in use, then binds the listing of the DRC file when one
  // is named.
  explicit TDictionnaireTraductions(std::string ANomFichierDRC = {}, TJournalTraductions* AJournal = nullptr);
  ~TDictionnaireTraductions() override;

  bool PreparerChangementDeLangue(TypeHandleModule AModule) override;
  void ValiderChangementDeLangue(TypeHandleModule AModule) override;
  std::string TraductionParCle(const std::string& ACle) override;
  std::string TraductionParIdRessource(int32_t AIdRessource, TypeHandleModule AModule) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) override;
  bool ModuleDeRessourcesCharge() override;

  TypeHandleModule ModuleCourant();

 private:
  std::unique_ptr<TTableTraductions> CreerTable(TypeHandleModule AModule);

  std::mutex FVerrou;
  std::unique_ptr<TTableTraductions> FTable;
  TypeHandleModule FModule = 0;
  std::unique_ptr<TTableTraductions> FTableEnAttente;
  TypeHandleModule FModuleEnAttente = 0;
  std::string FNomFichierDRC;
  TJournalTraductions* FJournal;
};

// The process-wide dictionary. Created on first request from the main thread (registered with the language
// change, and installed as the translator of LireChaine); other threads get what exists.
class TSingletonDictionnaireTraductions : public TClasseFinalisable {
 public:
  static TRef<IDictionnaireTraductions> GetDictionnaire();
  static void Finaliser();
  // Back to the first state (tests): the instance released, creation allowed again.
  static void Reinitialiser();
};

// The DRC file of the next creation.
void DefinirNomFichierDRC(const std::string& ANomFichier);
// The translation of (identifier, module), empty when none.
std::string ChargerChaineRessource(int32_t AIdRessource, TypeHandleModule AModule);
// Raises Exception "Installation incorrecte : impossible de charger le module de ressources." when no
// dictionary exists or no language module is loaded (for the application's start-up).
void VerifierModuleDeRessources();
// Start-up: creates the dictionary (LireChaine then reads through it) and loads the default language module
// named by "Config.lng" when there is one; a faulty "Config.lng" is reported on the diagnostic lines.
void InitialiserTraductions();

}  // namespace korvo
