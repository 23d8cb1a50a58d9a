#include "bases/OrdreReseau.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

// ---- Behaviours ----

TClasseComportement TComportementAsynchrone::Comportement() {
  static const TComportementAsynchrone instance;
  return &instance;
}

void TComportementAsynchrone::Envoyer(TOrdreReseau& ordre, int32_t options) const {
  if (IInterlocuteur* interlocuteur = ordre.GetInterlocuteur()) interlocuteur->Envoyer(&ordre, true, options);
}

TClasseComportement TComportementSynchrone::Comportement() {
  static const TComportementSynchrone instance;
  return &instance;
}

void TComportementSynchrone::Envoyer(TOrdreReseau& ordre, int32_t options) const {
  IInterlocuteur* interlocuteur = ordre.GetInterlocuteur();
  if (!interlocuteur)
    throw EExceptionReseau(Format(OrdreReseau_RS_SansInterlocuteur, {std::string(ordre.NomClasse())}));
  interlocuteur->Envoyer(&ordre, false, options);
}

TClasseComportement TComportementLocal::Comportement() {
  static const TComportementLocal instance;
  return &instance;
}

void TComportementLocal::Envoyer(TOrdreReseau& ordre, int32_t) const {
  ordre.Executer();
  ordre.ApresReponse();
}

// ---- Orders ----

void TOrdreReseau::Envoyer(TClasseComportement comportement, int32_t options, TRef<IResultat>& resultat) {
  if (!comportement)
    comportement = FSynchrone ? TComportementSynchrone::Comportement() : TComportementAsynchrone::Comportement();
  FResultat = nullptr;
  comportement->Envoyer(*this, options);
  resultat = FResultat;
}

void TOrdreReseau::Envoyer(bool asynchrone, int32_t options) {
  if (FInterlocuteur) FInterlocuteur->Envoyer(this, asynchrone, options);
}

void TOrdreReseau::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireBoolean(FSynchrone);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->LireBoolean(FSynchrone);
}

void TOrdreReseau::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireInterface(FResultat.get(), TFSTout::Format());
}

void TOrdreReseau::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation) {
  FResultat = Supports<IResultat>(formateur->LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
}

// ---- Exceptions sent back ----

namespace {

// A copy of a serialisable exception with its own class, made through its written form.
std::unique_ptr<EExceptionSerialisable> Copier(const EExceptionSerialisable& exception) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.EcrireObjet(const_cast<EExceptionSerialisable*>(&exception), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  std::unique_ptr<TObjet> objet(f.LireObjet(TFSTout::Format(), EExceptionSerialisable::ClasseStatique()));
  if (auto* copie = dynamic_cast<EExceptionSerialisable*>(objet.get())) {
    objet.release();
    return std::unique_ptr<EExceptionSerialisable>(copie);
  }
  return std::make_unique<EExceptionSerialisable>(exception.Message());
}

}  // namespace

std::unique_ptr<TOrdreDeclencherException> TOrdreDeclencherException::DepuisExceptionCourante() {
  auto ordre = std::make_unique<TOrdreDeclencherException>();
  try {
    throw;
  } catch (const EExceptionSerialisable& e) {
    try {
      ordre->FException = Copier(e);
    } catch (const std::exception&) {
      ordre->FException = std::make_unique<EExceptionSerialisable>(e.Message());
    }
  } catch (const std::exception& e) {
    ordre->FException = std::make_unique<EExceptionSerialisable>(e.what());
  } catch (...) {
    ordre->FException = std::make_unique<EExceptionSerialisable>("Exception inconnue");
  }
  return ordre;
}

void TOrdreDeclencherException::Lever() const {
  if (FException) FException->Lever();
  throw EExceptionReseau("Exception inconnue");
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireObjet(FException.get(), TFSTout::Format());
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  std::unique_ptr<TObjet> objet(formateur->LireObjet(TFSTout::Format(), EExceptionSerialisable::ClasseStatique()));
  if (auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get())) {
    objet.release();
    FException.reset(exception);
  } else {
    FException.reset();
  }
}

void InitialiserOrdreReseau() {
  UneSeuleFois([] {
    InitialiserFormatsReseau();
    InitialiserExceptionSerialisable();
    InitialiserResultat();
    DeclarerMetaInfoClasse<EExceptionReseau>();
    DeclarerMetaInfoClasse<EExceptionReseauDelaiDepasse>();
    DeclarerMetaInfoClasse<EExceptionReseauRefus>();
    DeclarerMetaInfoClasse<EExceptionReseauConnexion>();
    DeclarerMetaInfoClasse<TOrdreReseau>();
    DeclarerMetaInfoClasse<TRequeteReseau>();
    DeclarerMetaInfoClasse<TCommandeReseau>();
    DeclarerMetaInfoClasse<TOrdreDeclencherException>();
  });
}

}  // namespace korvo
