// The report of an action on an external file (TypeCompteRenduActionFichierExterne) and the result that carries
// it (IResultatFichierExterne, TResultatFichierExterne), an error whose text names the file or folder concerned.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "serialisation/Erreur.h"

namespace korvo {

enum TypeCompteRenduActionFichierExterne : uint8_t {
  CRFEX_OK,
  CRFEX_ErreurIndetermine,
  CRFEX_FichierInexistant,
  CRFEX_FichierVerrouille,
  CRFEX_FichierDesynchroniseBase,
  CRFEX_ErreurCopieFlux,
  CRFEX_ArticleInexistant,
  CRFEX_ErreurCreationRepertoire,
  CRFEX_ErreurRenommageFichierPhysique,
  CRFEX_ErreurSuppressionFichierPhysique
};
BOOST_DESCRIBE_ENUM(TypeCompteRenduActionFichierExterne, CRFEX_OK, CRFEX_ErreurIndetermine, CRFEX_FichierInexistant,
                    CRFEX_FichierVerrouille, CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux,
                    CRFEX_ArticleInexistant, CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique,
                    CRFEX_ErreurSuppressionFichierPhysique)

class IResultatFichierExterne : public virtual IInterface {
  KORVO_INTERFACE(IResultatFichierExterne, "{B46E2D17-8C05-4F3A-9D61-0A7E5C93B2F8}")
 public:
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;

 protected:
  ~IResultatFichierExterne() = default;
};

class TResultatFichierExterne : public TErreur, public virtual IResultatFichierExterne {
  KORVO_SERIALISABLE(TResultatFichierExterne, TErreur)
  KORVO_INTERFACES(TErreur, IResultatFichierExterne)
 public:
  TResultatFichierExterne() = default;
  TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, std::string ATexte)
      : TErreur(std::move(ATexte)), FCompteRendu(ACompteRendu) {}
  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  // The error's form, then the report code as a Cardinal (a code out of range reads as CRFEX_ErreurIndetermine).
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_ErreurIndetermine;
};

// Registers the result's class (once).
void InitialiserGestionFichiersExternes();

}  // namespace korvo
