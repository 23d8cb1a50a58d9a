// TFichePanneauControleSecuriteClientServeur: the data server's security control panel ("PRM_SECR".
// "RECAPITULATIF"): the recently connected addresses (four sort orders by the list's sort column; suspended ones on
// red) and the last saturations, from the connection-security component's information text, read at creation and on
// "Rafraîchir"; the level reminder of the level read at creation. Read only. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/ReglesPanneauSecurite.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class IAdminParametresSecuriteClientServeur;
class TKvSkinListe;
class TKvbsSkinButton;

KORVO_RS(PanneauSecurite, AdressesConnectees, "Adresses IP connectées");
KORVO_RS(PanneauSecurite, Rafraichir, "Rafraîchir");
KORVO_RS(PanneauSecurite, TitreSaturations, "Dernières saturations du serveur sur le réseau local (1 heure)");
KORVO_RS(PanneauSecurite, Date, "Date");
KORVO_RS(PanneauSecurite, Heure, "Heure");
KORVO_RS(PanneauSecurite, IP, "IP");
KORVO_RS(PanneauSecurite, HintIP, "Adresse IP");
KORVO_RS(PanneauSecurite, Etat, "État");
KORVO_RS(PanneauSecurite, HintEtat,
         "S : Machine dont l'adresse IP est suspendue, elle n'a momentanément pas accès au serveur");
KORVO_RS(PanneauSecurite, NbSus, "Nb. sus.");
KORVO_RS(PanneauSecurite, HintNbSus, "Nombre de suspensions");

class TFichePanneauControleSecuriteClientServeur : public TKvSkinFrame, public IActualisable {
 public:
  // AAdmin nil: the registered connection-security component (none: empty lists, level 3).
  explicit TFichePanneauControleSecuriteClientServeur(QWidget* AOwner = nullptr,
                                                      IAdminParametresSecuriteClientServeur* AAdmin = nullptr);
  ~TFichePanneauControleSecuriteClientServeur() override;

  // The reminder and the title again, from the level read at creation.
  void Actualiser() override;
  // "Rafraîchir": the information text read again (not the level).
  void Rafraichir();
  // The lists set up again from the sort column.
  void InstallerListes();

  int32_t ModeTri() const { return FModeTri; }
  int32_t Niveau() const { return FNiveau; }
  TXiPointeurAffichageIPPosteConnecte& Postes() { return FPostes; }
  TXiPointeurAffichageDateHeureSaturation& Saturations() { return FSaturations; }
  // The record of a data row (0-based) of the connected-address list in the sort order; nil when none.
  const TypePointeurAffichageIPPosteConnecte* PosteDeLigne(int32_t ALigne) const;
  const TypePointeurAffichageDateHeureSaturation* SaturationDeLigne(int32_t ALigne) const;

  QLabel* LabelAdressesConnectees = nullptr;
  TKvbsSkinButton* BtnRafraichir = nullptr;
  TKvSkinListe* ListePostesConnectes = nullptr;
  QLabel* LabelTitreSaturations = nullptr;
  TKvSkinListe* ListeSaturations = nullptr;
  QLabel* LabelRappelNiveauSecurite = nullptr;
  QLabel* LabelDerniereConnexion = nullptr;

 protected:
  bool ConstruireFiche() override;

 private:
  void Charger();

  TRef<IAdminParametresSecuriteClientServeur> FAdmin;
  TXiPointeurAffichageDateHeureSaturation FSaturations;
  TXiPointeurAffichageIPPosteConnecte FPostes;
  int32_t FNiveau = 3;
  int32_t FModeTri = TriHeure;
};

// The frame's class reference (registered by name at the first call).
TypeClasseFrame ClasseFichePanneauControleSecuriteClientServeur();

}  // namespace korvo
