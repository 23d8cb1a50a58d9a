// TContexteMachineAEtatsServeur: the program's side of the data server's state machine: the application's critical
// stop, the planning's key, this machine's name, addresses and drives, the system service, the registered user base
// (the controller's copy: its records read here, changed through its data-server service) and the served base of
// rank 0 of the registered list of bases through the displayed-base operations. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "bases/ListeNetBases.h"

namespace korvo {

class TNetBase;

class TContexteMachineAEtatsServeur : public IContexteMachineAEtats {
 public:
  using TArretCritique = std::function<void(const std::string& titre, const std::string& message)>;
  // `liste` outlives this object.
  TContexteMachineAEtatsServeur(TArretCritique arretCritique, std::string clePlanning, IListeNetBases& liste);

  void ArretCritique(const std::string& titre, const std::string& message) override;
  std::string ClePlanning() override { return FCle; }
  std::string NomDnsMachine() override;
  std::vector<std::string> AdressesIpLocales() override;
  bool EstSurLecteurLocalFixe(const std::string& chemin) override;
  bool ServiceInstalle() override;

  bool ChercherServeurDonnees(const std::string& cle, uint32_t& numero) override;
  bool LireServeurDonnees(uint32_t numero, TypeServeurDonnees& enregistrement) override;
  void DefinirServeurDonneesCourant(uint32_t numero) override;
  void ReinitialiserPosteAssocie(uint32_t numero) override;
  void DefinirAdresseEcoute(uint32_t numero, const std::string& adresse) override;
  uint32_t NumeroUtilisateurDeLogin(const TypeLoginChiffre& login) override;
  void EnvoyerInfosServeurDonnees(uint32_t numero) override;

  bool BaseUtilisable() override;
  bool BaseServable() override;
  void SynchroniserBase() override;
  // The record's base read on the data server's authority to convert it; a base of an older version is first
  // backed up whole under its version's name ("<name>_V_a_b_c.bak"), then saved in the program's version, each step
  // in the network journal. A backup that cannot be made leaves the file as it was and the base closed (false).
  bool OuvrirBase(const std::string& fichier) override;
  void EnregistrerBase() override;
  void FermerBase() override;
  // Told each record's base that OuvrirBase could not read or convert: its path, and the reason when it is not in
  // the reading's own report.
  using TSurEchecOuverture = std::function<void(const std::string& fichier, const std::string& raison)>;
  void SetSurEchecOuverture(TSurEchecOuverture surEchec) { FSurEchecOuverture = std::move(surEchec); }
  // Where the save a reading leaves due (pending changes, another version of this program's) goes when the server
  // saves the base once it listens: OuvrirBase then writes nothing. Unset: saved at once. A converted base of an
  // older version is saved at once, after its backup.
  void SetEnregistrementDiffere(std::function<void()> differe) { FEnregistrementDiffere = std::move(differe); }

 private:
  // False, with the reason, when the backup could not be made.
  bool SauvegarderBaseAncienne(TNetBase& base, std::string& raison);
  TArretCritique FArretCritique;
  std::string FCle;
  IListeNetBases& FListe;
  TSurEchecOuverture FSurEchecOuverture;
  std::function<void()> FEnregistrementDiffere;
};

}  // namespace korvo
