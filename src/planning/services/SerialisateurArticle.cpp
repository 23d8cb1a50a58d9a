#include "planning/services/SerialisateurArticle.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/NetXi.h"

namespace korvo {

TSerialisateurArticle::TSerialisateurArticle(const TInfoType* type, TNetXi* ANetXi)
    : TSerialisateurParametreRecord(type), FNetXi(ANetXi), FNomNetTable(ANetXi ? ANetXi->GetNom() : std::string()) {}

TNetXi* TSerialisateurArticle::NetXi(IFormatter* formateur) const {
  if (TNetXi* net = NetTableDuContexte(formateur, FNomNetTable)) return net;
  if (FNetXi) return FNetXi;
  throw EReadError(Format(SerialisateurArticle_RS_TableInconnue, {FNomNetTable}));
}

void TSerialisateurArticle::ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  TRef<IResultat> erreurs;
  NetXi(formateur)->EcrireEnregistrementMemoire(formateur, conteneur->FAdresseValeur, erreurs);
}

void TSerialisateurArticle::FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  TRef<IResultat> erreurs;
  NetXi(formateur)->LireEnregistrementMemoire(formateur, conteneur->FAdresseValeur, erreurs);
}

void TSerialisateurArticle::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreRecord::Serialiser(formateur, format);
  formateur->EcrireString(FNomNetTable);
}

void TSerialisateurArticle::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreRecord::Deserialiser(formateur, format);
  formateur->LireString(FNomNetTable);
  FNetXi = nullptr;
}

void TSerialisateurArticle::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TSerialisateurParametreRecord::SerialiserPourTrace(formateur, format);
  formateur->EntrerSectionEcriture("NomNetTable");
  formateur->EcrireString(FNomNetTable);
  formateur->SortirSectionEcriture();
}

namespace detail {

void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, std::string_view AMethode, std::string_view AParametre,
                                  const TInfoType* AType, TNetXi* ANetXi) {
  InitialiserSerialisateurArticle();
  TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDeNom(AMethode);
  TInfoParametreServiceInvocable* parametre = methode ? methode->GetInfoParametre(AParametre) : nullptr;
  if (!parametre)
    throw EInvalidOperation(
        Format(SerialisateurArticle_RS_ParametreInconnu, {"DeclarerSerialisateurArticle", AParametre, AMethode}));
  parametre->FSerialisateur = TRef<ISerialisateurParametre>(CreerRef<TSerialisateurArticle>(AType, ANetXi));
}

}  // namespace detail

void InitialiserSerialisateurArticle() {
  UneSeuleFois([] { DeclarerMetaInfoClasse<TSerialisateurArticle>(); });
}

}  // namespace korvo
