// IServiceEtablissement: the establishments a planning base describes (the school itself and the other sites or
// institutions it records), and its accessors. No deletion. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceEtablissement : public virtual IInterface {
  KORVO_INTERFACE(IServiceEtablissement, "{5D981312-A820-4519-BA00-D48C38EBEC75}")
 public:
  // From the table's defaults, with that rank and RNE number.
  virtual void Creer(uint32_t ARangEtablissement, const std::string& ANumeroRNE, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) = 0;
  virtual void ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) = 0;
  virtual void ModifierAdresse(uint32_t ANumeroEtablissement, const std::string& AAdresse) = 0;
  // 0 clears the kind.
  virtual void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) = 0;
  virtual void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) = 0;
  virtual void ModifierCP(uint32_t ANumeroEtablissement, const std::string& ACodePostal) = 0;
  virtual void ModifierVille(uint32_t ANumeroEtablissement, const std::string& AVille) = 0;
  virtual void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const std::string& ATelSecretariat) = 0;
  virtual void ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) = 0;
  virtual void ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                           TypeOrigineConstruction AOrigineConstruction) = 0;
  // A server folder: empty, or absolute without "..".
  virtual void ModifierCheminExportTaviron(uint32_t ANumeroEtablissement, const std::string& ACheminExportTaviron) = 0;
  virtual void ModifierNumeroHebergement(uint32_t ANumeroEtablissement, const std::string& ANumeroHebergement) = 0;

 protected:
  ~IServiceEtablissement() = default;
};
KORVO_INVOCABLE(IServiceEtablissement, (Creer, ARangEtablissement, ANumeroRNE, out ANumeroCree),
                (ModifierNom, ANumeroEtablissement, ANom), (ModifierRang, ANumeroEtablissement, ARangEtablissement),
                (ModifierAdresse, ANumeroEtablissement, AAdresse),
                (ModifierGenreEtablissement, ANumeroEtablissement, ANumeroGenreEtablissement),
                (ModifierNumeroRNE, ANumeroEtablissement, ANumeroRNE), (ModifierCP, ANumeroEtablissement, ACodePostal),
                (ModifierVille, ANumeroEtablissement, AVille),
                (ModifierTelSecretariat, ANumeroEtablissement, ATelSecretariat),
                (ModifierFax, ANumeroEtablissement, AFax),
                (ModifierOrigineConstruction, ANumeroEtablissement, AOrigineConstruction),
                (ModifierCheminExportTaviron, ANumeroEtablissement, ACheminExportTaviron),
                (ModifierNumeroHebergement, ANumeroEtablissement, ANumeroHebergement));

inline TRef<IServiceEtablissement> ServiceEtablissement(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceEtablissement>();
}
inline TRef<IServiceEtablissement> ServiceEtablissement(TBaseXi& ABase) {
  return ServiceDeBase<IServiceEtablissement>(ABase);
}

}  // namespace korvo
