#include "bases/moteur/CommandeModification.h"

#include <mutex>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/moteur/BaseContexteCommandes.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierNetBase.h"
#include "bases/moteur/I_BaseFichier.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "bases/moteur/NetDonnee.h"

namespace korvo {

void TCommandeModification::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireString(FDonnee ? FDonnee->GetNom() : std::string());
}

void TCommandeModification::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  std::string nom;
  formateur->LireString(nom);
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  IBaseFichier* base = BaseDesCommandes(contexte.get());
  FDonnee = base ? base->GetNetDonneeParNom(nom) : nullptr;
  if (!FDonnee) LeverErreurNet<EExceptionLectureStream>(Format(CommandeModification_RS_DonneeInconnue, {nom}));
}

namespace {
// The last context found to be a base. Never destroyed: bases may go after static destructors have run.
struct TDerniereBaseDesCommandes {
  std::mutex Verrou;
  IContexteSerialisation* Contexte = nullptr;
  IBaseFichier* Base = nullptr;
};
TDerniereBaseDesCommandes& DerniereBaseDesCommandes() {
  static auto* derniere = new TDerniereBaseDesCommandes();
  return *derniere;
}
}  // namespace

IBaseFichier* BaseDesCommandes(IContexteSerialisation* contexte) {
  if (!contexte) return nullptr;
  TDerniereBaseDesCommandes& derniere = DerniereBaseDesCommandes();
  {
    std::lock_guard verrou(derniere.Verrou);
    if (derniere.Contexte == contexte) return derniere.Base;
  }
  // The caller's reference keeps the base alive: it cannot be forgotten before it is remembered.
  auto* base = dynamic_cast<IBaseFichier*>(contexte);
  if (base) {
    std::lock_guard verrou(derniere.Verrou);
    derniere.Contexte = contexte;
    derniere.Base = base;
  }
  return base;
}

void OublierBaseDesCommandes(const IBaseFichier* base) {
  TDerniereBaseDesCommandes& derniere = DerniereBaseDesCommandes();
  std::lock_guard verrou(derniere.Verrou);
  if (derniere.Base == base) {
    derniere.Contexte = nullptr;
    derniere.Base = nullptr;
  }
}

TypeCommandeSerialisee TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification* commande) {
  TMemoryStream travail;
  TypeClasseNetFormatter classe = FBase->ListeFormatterClass().ClasseParDefaut();
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&travail, FBase->GetFichier());
  formateur->SetContexteSerialisation(FBase->ContexteDuFichier());
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
  if (!net)
    LeverErreurNet<EExceptionEcritureCommande>(Format(NetDatabaseFormatter_RS_FormatNonEcrivable, {classe->Nom()}));
  net->EcrireCommande(commande);
  TypeCommandeSerialisee resultat;
  resultat.Flux = travail.Bytes();
  resultat.Actions = commande->GetActions();
  return resultat;
}

TRef<IResultat> TLectureEcritureCommandesModifications::LireCommandes(const uint8_t* octets, size_t taille) {
  TMemoryStream flux;
  if (taille > 0) flux.WriteBuffer(octets, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  TypeClasseNetFormatter classe = FBase->ListeFormatterClass().ClasseParDefaut();
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&flux, FBase->GetFichier());
  formateur->SetContexteSerialisation(FBase->ContexteDuFichier());
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
  TRef<IResultat> erreurs;
  while (flux.Restant() > 0) {
    if (!net || !net->CommandeSuivante())
      LeverErreurNet<EExceptionLectureStream>(
          Format(NetDatabaseFormatter_RS_ErreurChargementCommande, {FBase->GetChemin()}));
    std::unique_ptr<TCommandeModification> commande = net->LireCommande();
    if (TRef<IResultat> erreur = commande->GetDonnee()->AppliquerCommande(commande.get()))
      AjouterErreurSous(erreurs, LireChaine(FichierNetBase_RS_ErreurLectureDonnees), erreur.get());
  }
  return erreurs;
}

namespace {
class TAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  KORVO_CLASSE(TAvecAliasCommande, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
 public:
  TAvecAliasCommande(IMetaInfo* liee, bool alias) : TObjetInterfacable(true), FLiee(liee), FAlias(alias) {}
  IMetaInfo* GetMetaInfoLiee() override { return FLiee; }
  bool EstAlias() override { return FAlias; }

 private:
  IMetaInfo* FLiee;
  bool FAlias;
};

void Attacher(IMetaInfo* meta, IMetaInfo* liee, bool alias) {
  TRef<IAvecConteneur> extension(static_cast<IAvecConteneur*>(Creer<TAvecAliasCommande>(liee, alias).release()));
  meta->AttacherExtension(IAvecAliasCommande::IID, extension.get());
}
}  // namespace

void LierAliasCommande(IMetaInfoClasse* classe, const TGUID& guid, std::string_view alias) {
  TVerrouMetaInfo verrou;
  if (Supports<IAvecAliasCommande>(classe)) return;
  TRef<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfo(guid, alias);
  Attacher(classe, meta.get(), false);
  Attacher(meta.get(), classe, true);
}

IMetaInfo* MetaInfoEcriteCommande(IMetaInfo* metaInfo) {
  TRef<IAvecAliasCommande> alias = Supports<IAvecAliasCommande>(metaInfo);
  return alias && !alias->EstAlias() ? alias->GetMetaInfoLiee() : metaInfo;
}

IMetaInfo* MetaInfoLueCommande(IMetaInfo* metaInfo) {
  TRef<IAvecAliasCommande> alias = Supports<IAvecAliasCommande>(metaInfo);
  return alias && alias->EstAlias() ? alias->GetMetaInfoLiee() : metaInfo;
}

void InitialiserCommandeModification() {
  UneSeuleFois([] {
    InitialiserFormatFichierCommandes();
    DeclarerMetaInfoClasse<TCommandeModification>();
  });
}

}  // namespace korvo
