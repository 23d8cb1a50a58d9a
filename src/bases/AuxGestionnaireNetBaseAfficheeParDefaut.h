// The default workers of the displayed-base manager (the behaviour of a manager no instanciator assembled): reading
// in the instanciator's opening modes, saving, save-as after a confirmation, creation, closing after the question
// "save the changes?"; their failures reach the manager as exceptions, which shows them. TIHMGestionFichierParDefaut
// shows messages through the simple-message stack, has no progress display and no file dialog (a dialog answers the
// name given by the caller, and cancels otherwise). Main thread only.
#pragma once

#include <exception>
#include <string>

#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"

namespace korvo {

class TIHMGestionFichierParDefaut : public TObjetInterfacable, public virtual IIHMGestionFichier {
  KORVO_CLASSE(TIHMGestionFichierParDefaut, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMGestionFichierParDefaut() : TObjetInterfacable(true) {}
  TRef<IProgression> CreerProgression(const std::string&, uint32_t) override { return {}; }
  bool TraiterException(const std::exception& e) override;
  void AfficherErreur(const std::string& message, const std::string& titre) override;
  bool ChoisirFichier(TypeDialogueFichier& dialogue) override { return dialogue.NomDonne; }
  bool ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) override { return dialogue.NomDonne; }
};

// Reads through LireFichierSelonModes with the manager's lock handler (silenced by OLB_Silencieux), then saves the
// base under the save-as name when one is given.
class TAuxLireBase : public TObjetInterfacable, public virtual ILireBase {
  KORVO_CLASSE(TAuxLireBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ILireBase)
 public:
  explicit TAuxLireBase(TCustomGestionnaireResultatVerrouillageFichier* verrouillage)
      : TObjetInterfacable(true), FVerrouillage(verrouillage) {}
  bool Lire(TNetBase* base, const std::string& chemin, TypeOptionLireBase options,
            const std::string& nomEnregistrerSous, IProgression* progression) override;

 private:
  TCustomGestionnaireResultatVerrouillageFichier* FVerrouillage;
};

class TAuxEnregistrerBase : public TObjetInterfacable, public virtual IEnregistrerBase {
  KORVO_CLASSE(TAuxEnregistrerBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEnregistrerBase)
 public:
  TAuxEnregistrerBase() : TObjetInterfacable(true) {}
  // False for a base without a file; blocks left out of the file raise their text.
  bool Enregistrer(TNetBase* base, IProgression* progression) override;
};

class TAuxEnregistrerSous : public TObjetInterfacable, public virtual IEnregistrerSous {
  KORVO_CLASSE(TAuxEnregistrerSous, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEnregistrerSous)
 public:
  TAuxEnregistrerSous() : TObjetInterfacable(true) {}
  // Unless forced, an existing target is replaced only after a yes to "Le fichier %s existe déjà...".
  bool EnregistrerSous(TNetBase* base, const std::string& titre, bool forcer, const std::string& cible,
                       IProgression* progression, const std::string& dossierInitial) override;
};

class TAuxGestionFermetureBase : public TObjetInterfacable, public virtual IGestionFermetureBase {
  KORVO_CLASSE(TAuxGestionFermetureBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionFermetureBase)
 public:
  explicit TAuxGestionFermetureBase(IEnregistrerBase* enregistrer)
      : TObjetInterfacable(true), FEnregistrer(enregistrer) {}
  // An unmodified base closes; a modified one asks: yes saves (and closes when saved), no closes, close cancels.
  bool ConfirmerFermeture(TNetBase* base, bool quitter) override;
  bool Fermer(TNetBase* base, bool parametresUtilisateurs) override;

 protected:
  TRef<IEnregistrerBase> FEnregistrer;
};

class TAuxCreerBase : public TObjetInterfacable, public virtual ICreerBase {
  KORVO_CLASSE(TAuxCreerBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICreerBase)
 public:
  TAuxCreerBase() : TObjetInterfacable(true) {}
  // Parameters the base, creates its file at the path; a first write that leaves blocks out raises.
  bool Creer(TNetBase* base, IParametrageCreationBase* parametres, IProgression* progression,
             const std::string& cheminOuDossier) override;
};

}  // namespace korvo
