#include "planning/entites/ImplServiceZK_MailType.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_MailType.h"

namespace korvo {

KORVO_RS(ImplServiceZK_MailType, HorsLimites, "Valeur hors limites");

namespace {

// The fields the creation and the whole change set; the enumerations range-checked first.
void Remplir(TypeMailTypeCP& AMailType, TypeOrigineCreationMailType AOrigineCreation,
             TypeCategorieModeleMail ACategorie, const std::string& ALibelle, const std::string& AObjet,
             const std::string& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  if (AOrigineCreation > OCMT_Utilisateur) throw ERangeError(LireChaine(ImplServiceZK_MailType_RS_HorsLimites));
  AMailType._Categorie = CategorieModeleMailVersEntier(ACategorie);
  AMailType._OrigineCreation = static_cast<int32_t>(AOrigineCreation);
  AMailType.Libelle = ALibelle;
  AMailType.Objet = AObjet;
  AMailType.Texte = ATexte;
  AMailType.ProduitsUtilisateurs = ProduitsMessage(ProduitMessageZK);
  AMailType._OptionsVisibilite = AOptionsVisibilite;
}

}  // namespace

void TServiceMailType::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMailType>();
  DeclarerNumerosCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", XiMailType());
  DeclarerParametreNumeroArticle(info.get(), "Modifier", "ANumeroMailType", XiMailType());
  RecenserProxyEntite<IServiceMailType>(this);
}

TRef<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation,
                                        TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                                        const std::string& AObjet, const std::string& ATexte,
                                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TypeMailTypeCP mail;
  XiMailType()->InitialiserArticle(mail);
  Remplir(mail, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  ANumeroCree = XiMailType()->CreerArticle(mail);
  return nullptr;
}

TRef<IResultat> TServiceMailType::Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                           TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                                           const std::string& AObjet, const std::string& ATexte,
                                           TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  VerifierAppelant();
  VerifierModificationAutorisee(XiMailType(), ANumeroMailType);
  TypeMailTypeCP mail;
  XiMailType()->LireArticleExistant(ANumeroMailType, mail);
  Remplir(mail, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  XiMailType()->ModifierArticle(ANumeroMailType, mail);
  return nullptr;
}

}  // namespace korvo
