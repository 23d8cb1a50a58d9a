// TFicheParametreSecuriteClientServeur: the data server's connection-security screen ("PRM_SECR"."LISTE"): the level
// slider with its texts, the controlled list (forbidden or allowed ranges by the mode's radio buttons), the privileged
// list and the application filters (two visible lists with their rule boxes, the hidden server group still read and
// written). The settings text is read once at creation (nothing is sent while it loads) and sent whole after each
// change, once it reads back; check boxes and radio buttons send on mouse release only. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/ReglesParametreSecurite.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class IAdminParametresSecuriteClientServeur;
class TKvSkinCheckBox;
class TKvSkinCheckBoxGroupBox;
class TKvSkinGroupBox;
class TKvSkinListe;
class TKvSkinRadioButton;
class TKvbsSkinSlider;

KORVO_RS(EcrParametreSecurite, Titre, "Paramètres de sécurité");
KORVO_RS(EcrParametreSecurite, GroupeNiveau, "Contrôle des adresses IP non privilégiées");
KORVO_RS(EcrParametreSecurite, GroupeControlees, "Adresses contrôlées");
KORVO_RS(EcrParametreSecurite, ParInterdiction, "Gérer les adresses par interdiction");
KORVO_RS(EcrParametreSecurite, ParAutorisation, "Gérer les adresses par autorisation");
KORVO_RS(EcrParametreSecurite, GroupePrivilegiees, "Adresses privilégiées");
KORVO_RS(EcrParametreSecurite, GroupeFiltrage, "Filtrage des applications");
KORVO_RS(EcrParametreSecurite, ConnecterNet, "Connecter ZK.net uniquement depuis :");
KORVO_RS(EcrParametreSecurite, ConnecterServiceWeb, "Connecter ZKServiceWeb uniquement :");
KORVO_RS(EcrParametreSecurite, ConnecterServeur, "Connecter ZK Serveur uniquement depuis :");
KORVO_RS(EcrParametreSecurite, InterdireClient, "Interdire ces adresses pour ZKClient");
KORVO_RS(EcrParametreSecurite, InterdireNet, "Interdire ces adresses pour ZK.net");
KORVO_RS(EcrParametreSecurite, InterdireServiceWeb, "Interdire ces adresses pour ZKServiceWeb");
KORVO_RS(EcrParametreSecurite, De, "De");
KORVO_RS(EcrParametreSecurite, A, "A");

inline constexpr const char* AideParametresSecurite = "MFicheParametresSecurite";

class TFicheParametreSecuriteClientServeur : public TKvSkinFrame, public IActualisable {
 public:
  // AAdmin nil: the registered connection-security component (none: the screen shows the defaults, sends nothing).
  explicit TFicheParametreSecuriteClientServeur(QWidget* AOwner = nullptr,
                                                IAdminParametresSecuriteClientServeur* AAdmin = nullptr);
  ~TFicheParametreSecuriteClientServeur() override;

  // Nothing to refresh on this screen.
  void Actualiser() override {}

  TXiEnregistrementParametreSecuriteClientServeur& Table() { return FTable; }
  // The screen's state as its controls show it.
  TEtatParametresSecurite Etat() const;
  std::string TexteParametres();
  // The change event's handler: the whole text, sent once it reads back (else a journal line, nothing sent).
  void SurModificationParametreSecuriteClientServeur();
  // Whether the change event is set (it is empty while the text loads).
  bool ChangementActif() const { return static_cast<bool>(FChangement); }

  // The kind of a list's rows (the controlled list's follows the mode); 0 for another control.
  uint32_t GenreDeListe(const TKvSkinListe* AListe) const;
  // The data rows of a list.
  int32_t NombrePlages(const TKvSkinListe* AListe);
  // The range at a data row (0-based) of a list; nil when none.
  const TypeEnregistrementParametreSecuriteClientServeur* Plage(const TKvSkinListe* AListe, int32_t ARang);
  // The range entry's steps: the "De" address, then the "A" one (which creates the range). An invalid address shows
  // "Adresse invalide", clears the pending address and answers false.
  bool ValiderAdresseDe(TKvSkinListe* AListe, const std::string& ATexte);
  bool ValiderAdresseA(TKvSkinListe* AListe, const std::string& ATexte);
  const std::string& AdresseDeEnCours() const { return FAdresseDe; }
  void AbandonnerSaisie() { FAdresseDe.clear(); }
  // Deletes the range at a data row (1-based, as the list's selection) of a list, then sends.
  bool SupprimerLigne(TKvSkinListe* AListe, int32_t ALigne);
  // The in-place entry of a list's cell (the columns call it).
  void EditerCellule(TKvSkinListe* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     bool& AContinuerEdition);

  QLabel* PanelTitre = nullptr;
  TKvSkinGroupBox* GroupBoxNiveau = nullptr;
  TKvbsSkinSlider* TrackBarNiveauSecurite = nullptr;
  std::array<QLabel*, 4> LabelsLegende{};
  QLabel* LabelTitreNiveau = nullptr;
  QLabel* LabelProtection = nullptr;
  QLabel* LabelJournalisation = nullptr;
  QLabel* LabelLimitationUdp = nullptr;
  TKvSkinGroupBox* GroupBoxControlees = nullptr;
  TKvSkinRadioButton* RBParInterdiction = nullptr;
  TKvSkinRadioButton* RBParAutorisation = nullptr;
  TKvSkinListe* ListeControlee = nullptr;
  TKvSkinGroupBox* GroupBoxPrivilegiees = nullptr;
  TKvSkinListe* ListePrivilegiee = nullptr;
  TKvSkinCheckBoxGroupBox* GroupBoxadressezekoranet = nullptr;
  TKvSkinListe* ListeServeurHttp = nullptr;
  TKvSkinListe* ListeServiceWeb = nullptr;
  TKvSkinCheckBoxGroupBox* GroupBoxAdresseServeur = nullptr;
  TKvSkinListe* ListeServeur = nullptr;
  // In the order of kReglesSecurite (each named by its NomCase).
  std::array<TKvSkinCheckBox*, kNombreReglesSecurite> CasesRegles{};

 protected:
  bool ConstruireFiche() override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  TKvSkinListe* CreerListe(QWidget* AParent, const char* ANom, const QRect& AGeometrie);
  void Charger();
  // "Adresse invalide" shown, the pending address cleared: false.
  bool RefuserAdresse(TKvSkinListe* AListe);
  void SurNiveauChange(int ANiveau);
  // A mouse release on a box or radio button, once it has toggled.
  void SurRelachement();
  void Changer();
  void ActualiserEtats();
  void RecompterLignes();

  TRef<IAdminParametresSecuriteClientServeur> FAdmin;
  TXiEnregistrementParametreSecuriteClientServeur FTable;
  std::string FAdresseDe;
  std::function<void()> FChangement;
};

// The frame's class reference (registered by name at the first call).
TypeClasseFrame ClasseFicheParametreSecuriteClientServeur();

}  // namespace korvo
