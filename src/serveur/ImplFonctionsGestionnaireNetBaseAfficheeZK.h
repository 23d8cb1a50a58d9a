// TFonctionNBAConvertirGrilleHoraire: the conversion of a planning base file to another time grid, a function of the
// displayed-base manager registered under IFonctionNBAConvertirGrilleHoraire: the file chosen, brought to the
// application's version first, read again into a fresh base while every place is converted, and saved;
// ConvertirGrilleHoraireBaseAffichee runs it on the displayed base. Main thread only.
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/moteur/ListeNetFormatterClass.h"

namespace korvo {

class IFonctionNBAConvertirGrilleHoraire : public virtual IInterface {
  KORVO_INTERFACE(IFonctionNBAConvertirGrilleHoraire, "{8E21C5B9-4D07-4A3F-B6E8-92F0D15A7C34}")
 public:
  // Whether a converted base was saved.
  virtual bool Executer() = 0;

 protected:
  ~IFonctionNBAConvertirGrilleHoraire() = default;
};

class TFonctionNBAConvertirGrilleHoraire : public TObjetInterfacable,
                                           public virtual IFonctionNBAConvertirGrilleHoraire {
  KORVO_CLASSE(TFonctionNBAConvertirGrilleHoraire, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFonctionNBAConvertirGrilleHoraire)
 public:
  // `gestionnaire` owns the function (not counted).
  TFonctionNBAConvertirGrilleHoraire(TGestionnaireNetBaseAffichee* gestionnaire, IInformationApplication* information,
                                     ILireBase* lire, IIHMGestionFichier* ihm,
                                     IGestionParametresCreationBase* parametres, IListeNetBases* liste);

  // Parameters (filled from the displayed base), the displayed base closed with confirmation, the file chosen, its
  // version brought to the application's (a file of another version of this product read and saved first), the
  // parameters edited, then the file read again with the new grid (no save-as of the reading's own) and saved: in
  // place when the first step changed
  // the version's first two numbers, under another name otherwise. False at any refusal or failure (the rank then
  // empty).
  bool Executer() override;

 private:
  // Step 5: false when the file could not be read or saved; `versionChangee` when the first two numbers changed.
  bool MettreAuFormatCourant(std::string& fichier, bool& versionChangee);
  void LibererRang();

  TGestionnaireNetBaseAffichee* FGestionnaire;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TRef<IListeNetBases> FListeNetBases;
  TRef<IGestionParametresCreationBase> FParametres;
  TRef<ILireBase> FLireBase;
  std::unique_ptr<TListeNetFormatterClass> FListeFormatterClass;
  TRef<IInformationApplication> FInformationApplication;
};

// Runs the conversion through a manager of the displayed rank (0) assembled with that front end (nil: the
// instanciator's); false when the registered instanciator gives no such function.
bool ConvertirGrilleHoraireBaseAffichee(IIHMGestionFichier* ihm = nullptr);

}  // namespace korvo
