// TInstanciateurGestionNetBaseAffichee: assembles a displayed-base manager per call for a rank of its list of bases,
// with the given front end or its own, then runs its composing hook (ComposerGestionnaire), which a program overrides
// to put its workers and functions in place. Registered as IInstanciateurGestionNetBaseAffichee. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo {

// Options of the assembly (none are used by the programs of this code base).
using TypeOptionsGestionNetBaseAffichee = uint32_t;

class TInstanciateurGestionNetBaseAffichee : public TObjetInterfacable,
                                             public virtual IInstanciateurGestionNetBaseAffichee {
  KORVO_CLASSE(TInstanciateurGestionNetBaseAffichee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurGestionNetBaseAffichee)
 public:
  // `ihm`: the front end of managers asked without one (nil: the default front end).
  TInstanciateurGestionNetBaseAffichee(IIHMGestionFichier* ihm, TypeOptionsGestionNetBaseAffichee options,
                                       IListeNetBases* liste, IInformationApplication* information);

  std::unique_ptr<TGestionnaireNetBaseAffichee> CreerGestionnaire(int32_t rang,
                                                                  IIHMGestionFichier* ihm = nullptr) override;

  IIHMGestionFichier* GetIHMGestionFichier() const { return FIHMGestionFichier.get(); }
  TypeOptionsGestionNetBaseAffichee GetOptions() const { return FOptions; }
  IListeNetBases* GetListeNetBases() const { return FListeNetBases.get(); }
  IInformationApplication* GetInformationApplication() const { return FInformationApplication.get(); }

 protected:
  // The composing hook: the new manager has the default workers and the front end of the call.
  virtual void ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) {}

 private:
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TypeOptionsGestionNetBaseAffichee FOptions;
  TRef<IListeNetBases> FListeNetBases;
  TRef<IInformationApplication> FInformationApplication;
};

}  // namespace korvo
