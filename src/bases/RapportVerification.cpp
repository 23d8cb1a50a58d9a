#include "bases/RapportVerification.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetXi.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "serialisation/CustomFormateur.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

void TRapportVerification::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireString(FNom);
}

void TRapportVerification::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  formateur->LireString(FNom);
}

void TRapportVerificationListeNumeros::Finaliser() {
  std::vector<uint32_t> restants;
  restants.reserve(FNumeros.size());
  for (uint32_t numero : FNumeros)
    if (FTable && numero != 0 && FTable->Xi().ArticleExiste(numero)) restants.push_back(numero);
  std::sort(restants.begin(), restants.end());
  restants.erase(std::unique(restants.begin(), restants.end()), restants.end());
  FNumeros = std::move(restants);
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRapportVerification::Serialiser(formateur, format);
  formateur->EcrireString(NomStockageTable(FTable));
  formateur->EcrireInteger(FTable ? static_cast<int32_t>(FNumeros.size()) : 0);
  if (!FTable) return;
  for (uint32_t numero : FNumeros)
    formateur->EcrireCardinal(numero != 0 && FTable->Xi().ArticleExiste(numero) ? FTable->IdentDeNumero(numero) : 0);
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRapportVerification::Deserialiser(formateur, format);
  std::string nom;
  formateur->LireString(nom);
  TNetXi* net = NetTableDuContexte(formateur, nom);
  TXiClientServeur_* table = net ? net->GetXi() : nullptr;
  if (!table) LeverErreurNet<EExceptionLectureStream>(Format(RapportVerification_RS_TableInconnue, {nom}));
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  TStream* flux = formateur->GetFlux();
  if (nombre < 0 || (flux && static_cast<int64_t>(nombre) * 4 > flux->Restant())) TCustomFormateur::ErreurLecture();
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    formateur->LireCardinal(ident);
    numeros.push_back(ident == 0 ? 0 : table->NumeroDIdentVerifie(ident));
  }
  FTable = table;
  FNumeros = std::move(numeros);
}

void InitialiserRapportVerification() {
  UneSeuleFois([] {
    RegistrerInterface<IOptionsVerificationRapports>();
    DeclarerMetaInfoClasse<TRapportVerification>();
    DeclarerMetaInfoClasse<TRapportVerificationListeNumeros>();
  });
}

}  // namespace korvo
