// IInfosBasePublieeServeur: what the rest of the data server knows of the published base without holding it (its
// path, its file name, whether it is loaded), with the change event TInfosBasePublieeServeurChangeEvent raised through
// the application's event manager; the accessor of the registered object. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"

namespace korvo {

class IInfosBasePublieeServeur : public virtual IInterface {
  KORVO_INTERFACE(IInfosBasePublieeServeur, "{B2E4F815-6C3A-4D97-8E01-5A7D92C3F6B8}")
 public:
  virtual bool GetChargee() = 0;
  virtual void SetChargee(bool chargee) = 0;
  // The published base's full path.
  virtual std::string GetNomBase() = 0;
  virtual void SetNomBase(const std::string& nom) = 0;
  // The base's file name as the stored base reports it (empty while detached from its file).
  virtual std::string GetNomFichier() = 0;
  virtual void SetNomFichier(const std::string& nom) = 0;

 protected:
  ~IInfosBasePublieeServeur() = default;
};

enum TypeChangementInfosBasePubliee : uint8_t { CIBP_NomBase = 0, CIBP_Chargee = 1 };

struct TInfosBasePublieeServeurChangeEvent {
  IInfosBasePublieeServeur* Infos;
  TypeChangementInfosBasePubliee Changement;
};

inline TRef<IInvocateurMultiple<TGestionnaireEvenement<TInfosBasePublieeServeurChangeEvent>>>
GetEvenementInfosBasePublieeServeurChange(TGestionnaireInvocateursMultiples& gestionnaire) {
  return InvocateurEvenement<TInfosBasePublieeServeurChangeEvent>(gestionnaire);
}

KORVO_ACCESSEUR_EXTENSION(GetInfosBasePublieeServeur, IInfosBasePublieeServeur)

}  // namespace korvo
