// TFicheAssistantConnexionODBC: composes the ODBC connection string of the SQL import from the drivers the driver
// manager lists, a server, a port, a database, a user and a password (typed masked); the values are braced as the
// ODBC syntax requires, so none can add an attribute. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;

KORVO_RS(AssistantConnexionODBC, Titre, "Connexion au serveur SQL");
KORVO_RS(AssistantConnexionODBC, Pilote, "Pilote ODBC :");
KORVO_RS(AssistantConnexionODBC, Serveur, "Serveur :");
KORVO_RS(AssistantConnexionODBC, Port, "Port :");
KORVO_RS(AssistantConnexionODBC, Base, "Base de données :");
KORVO_RS(AssistantConnexionODBC, Utilisateur, "Utilisateur :");
KORVO_RS(AssistantConnexionODBC, MotDePasse, "Mot de passe :");
KORVO_RS(AssistantConnexionODBC, Valider, "Valider");
KORVO_RS(AssistantConnexionODBC, Annuler, "Annuler");

// The drivers the ODBC driver manager lists (SQLDrivers), in its order; empty when it answers none.
std::vector<std::string> PilotesODBC();

class TFicheAssistantConnexionODBC : public TKvSkinFormArrondie {
 public:
  explicit TFicheAssistantConnexionODBC(QWidget* AOwner = nullptr);

  // Fills the fields from a string's attributes (the password in its clear form or sealed is not shown).
  void Initialiser(const std::vector<std::string>& APilotes, const std::string& AChaine);
  // "Driver={...};Server=...;Port=...;Database=...;Uid=...;Pwd=..." with the fields given, values braced when needed.
  std::string ChaineConnexion() const;
  void Valider();
  void Annuler();
  int32_t ResultatModal() const { return FResultat; }

  TKvbsSkinComboBox* ListePilotes() const { return FPilotes; }
  TKvbsSkinEdit* ChampServeur() const { return FServeur; }
  TKvbsSkinEdit* ChampPort() const { return FPort; }
  TKvbsSkinEdit* ChampBase() const { return FBase; }
  TKvbsSkinEdit* ChampUtilisateur() const { return FUtilisateur; }
  TKvbsSkinEdit* ChampMotDePasse() const { return FMotDePasse; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  std::vector<QLabel*> FLibelles;
  TKvbsSkinComboBox* FPilotes;
  TKvbsSkinEdit* FServeur;
  TKvbsSkinEdit* FPort;
  TKvbsSkinEdit* FBase;
  TKvbsSkinEdit* FUtilisateur;
  TKvbsSkinEdit* FMotDePasse;
  TKvbsSkinButton* FBtnValider;
  TKvbsSkinButton* FBtnAnnuler;
  std::string FMotDePasseConnu;
  int32_t FResultat = 0;
};

}  // namespace korvo
