#include "bases/ResultatOperationTableau.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetXi.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

std::string NomStockageTable(TXiClientServeur_* table) {
  if (!table) return {};
  TRef<IPersistanceXi> delegue = table->GetDelegue();
  return delegue ? delegue->NomTable() : std::string();
}

bool TResultatOperationTableau::EstAnnulation() {
  if (FNombreSucces > 0 || FAnnulations.empty()) return false;
  return std::all_of(FEchecs.begin(), FEchecs.end(), [&](uint32_t numero) {
    return std::find(FAnnulations.begin(), FAnnulations.end(), numero) != FAnnulations.end();
  });
}

bool TResultatOperationTableau::AjouterException(const std::exception& exception, uint32_t numero,
                                                 TypeOptionOperationTableau option) {
  TRef<IResultat> resultat = ResultatDeLException(exception);
  AjouterResultatElement(resultat.get(), numero, option);
  return true;
}

void TResultatOperationTableau::AjouterResultatElement(IResultat* resultat, uint32_t numero,
                                                       TypeOptionOperationTableau option) {
  if (!resultat) {
    AjouterSucces();
    return;
  }
  if (resultat != static_cast<IResultat*>(this)) AjouterResultat(resultat);
  const bool annulation = resultat->EstAnnulation();
  const bool erreur = resultat->EstErreur();
  if (annulation) AjouterAnnulation(numero);
  if (erreur) {
    AjouterErreur(numero);
    if (option == OOT_AnnulerSiErreur) Declencher();
  }
  if (!annulation && !erreur) AjouterSucces();
}

TRef<IResultat> TResultatOperationTableau::Terminer(TypeOptionOperationTableau option) {
  if (option == OOT_ContinuerSiErreurRetourSucces || NombreResultats() > 0) return TRef<IResultat>(this);
  return nullptr;
}

void TResultatOperationTableau::EcrireListe(IFormatter* formateur, const std::vector<uint32_t>& numeros) {
  formateur->EcrireInteger(static_cast<int32_t>(numeros.size()));
  for (uint32_t numero : numeros) {
    uint32_t ident = numero;
    if (FTable) {
      if (FIdentifiantsTolerants)
        ident = numero != 0 && FTable->Xi().ArticleExiste(numero) ? FTable->IdentDeNumero(numero) : 0;
      else
        ident = FTable->IdentDeNumeroVerifie(numero);
    }
    formateur->EcrireCardinal(ident);
  }
}

void TResultatOperationTableau::LireListe(IFormatter* formateur, std::vector<uint32_t>& numeros) {
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  TStream* flux = formateur->GetFlux();
  if (nombre < 0 || (flux && static_cast<int64_t>(nombre) * 4 > flux->Restant())) TCustomFormateur::ErreurLecture();
  numeros.clear();
  numeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    formateur->LireCardinal(ident);
    numeros.push_back(FTable ? FTable->NumeroDIdentVerifie(ident) : ident);
  }
}

void TResultatOperationTableau::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultatBase::Serialiser(formateur, format);
  formateur->EcrireString(NomStockageTable(FTable));
  formateur->EcrireInteger(FNombreSucces);
  EcrireListe(formateur, FEchecs);
  EcrireListe(formateur, FAnnulations);
}

void TResultatOperationTableau::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultatBase::Deserialiser(formateur, format);
  std::string nom;
  formateur->LireString(nom);
  FTable = nullptr;
  if (!nom.empty()) {
    TNetXi* table = NetTableDuContexte(formateur, nom);
    if (!table) LeverErreurNet<EExceptionLectureStream>(Format(ResultatOperationTableau_RS_TableInconnue, {nom}));
    FTable = table->GetXi();
  }
  formateur->LireInteger(FNombreSucces);
  if (FNombreSucces < 0) TCustomFormateur::ErreurLecture();
  LireListe(formateur, FEchecs);
  LireListe(formateur, FAnnulations);
}

void InitialiserResultatOperationTableau() {
  UneSeuleFois([] {
    InitialiserNetResultat();
    RegistrerInterface<IResultatOperationTableau>();
    RegistrerInterface<IEditionResultatOperationTableau>();
    DeclarerMetaInfoClasse<TResultatOperationTableau>();
  });
}

}  // namespace korvo
