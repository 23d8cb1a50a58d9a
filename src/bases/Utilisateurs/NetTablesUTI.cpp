#include "bases/Utilisateurs/NetTablesUTI.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// The stored Cardinal of an enumeration: a value outside it keeps the default and is reported.
template <class E>
E EnumDepuisNet(uint32_t valeur, E defaut, const std::string& table, TRef<IResultat>& erreurs) {
  constexpr size_t nombre = detail::NombreEnum<E>();
  if (valeur < nombre) return static_cast<E>(valeur);
  AjouterErreurSous(
      erreurs, table,
      Format(NetTablesUTI_RS_ValeurEnumeration, {table, static_cast<int32_t>(valeur), InfoType<E>()->Nom}));
  return defaut;
}

}  // namespace

void TNetGroupeUtilisateurs::NetVersArticle(const TypeNetGroupeUtilisateurs& net, TypeGroupeUtilisateurs& article,
                                            TRef<IResultat>& erreurs) {
  article.Ident = net.Ident;
  article.Nom = net.Nom;
  article.Autorisations = EnumDepuisNet(net.Autorisations, GA_Consult, GetNom(), erreurs);
  article.ConnexionAutorisee = net.ConnexionAutorisee;
  article.Droits = net.Droits;
  article.DeconnexionAuto = net.DeconnexionAuto;
  article.DelaiDeconnexion = net.DelaiDeconnexion;
  article.Synchronise = net.Synchronise;
  article.NumeroSorelo = net.NumeroSorelo;
}

void TNetGroupeUtilisateurs::ArticleVersNet(const TypeGroupeUtilisateurs& article, TypeNetGroupeUtilisateurs& net,
                                            TRef<IResultat>&) {
  net.Ident = article.Ident;
  net.Nom = article.Nom;
  net.Autorisations = article.Autorisations;
  net.ConnexionAutorisee = article.ConnexionAutorisee;
  net.Droits = article.Droits;
  net.DeconnexionAuto = article.DeconnexionAuto;
  net.DelaiDeconnexion = article.DelaiDeconnexion;
  net.Synchronise = article.Synchronise;
  net.NumeroSorelo = article.NumeroSorelo;
}

void TNetServeurDonnees::NetVersArticle(const TypeNetServeurDonnees& net, TypeServeurDonnees& article,
                                        TRef<IResultat>& erreurs) {
  article.Ident = net.Ident;
  article.GUID = net.GUID;
  article.NomSysteme = net.NomSysteme;
  article.NomPublie = net.NomPublie;
  article.FichierBase = net.FichierBase;
  article.ParametresPublication = net.ParametresPublication;
  article.Etat = EnumDepuisNet(net.Etat, ES_Arrete, GetNom(), erreurs);
  article.NbUtilisateursLogues = net.NbUtilisateursLogues;
}

void TNetServeurDonnees::ArticleVersNet(const TypeServeurDonnees& article, TypeNetServeurDonnees& net,
                                        TRef<IResultat>&) {
  net.Ident = article.Ident;
  net.GUID = article.GUID;
  net.NomSysteme = article.NomSysteme;
  net.NomPublie = article.NomPublie;
  net.FichierBase = article.FichierBase;
  net.ParametresPublication = article.ParametresPublication;
  net.Etat = article.Etat;
  net.NbUtilisateursLogues = article.NbUtilisateursLogues;
}

void TNetServeurSecondaire::NetVersArticle(const TypeNetServeurSecondaire& net, TypeServeurSecondaire& article,
                                           TRef<IResultat>& erreurs) {
  article.Ident = net.Ident;
  article.GUID = net.GUID;
  article.NomPublie = net.NomPublie;
  article.Genre = EnumDepuisNet(net.Genre, GSS_ServeurHttp, GetNom(), erreurs);
  article.NumeroServeurDonnees =
      ConvertirIdentEnNumero(ServeursDonnees, net.IdentServeurDonnees, true, 0, false, erreurs, Table());
  article.ParametresPublication = net.ParametresPublication;
  article.Etat = EnumDepuisNet(net.Etat, ES_Arrete, GetNom(), erreurs);
}

void TNetServeurSecondaire::ArticleVersNet(const TypeServeurSecondaire& article, TypeNetServeurSecondaire& net,
                                           TRef<IResultat>& erreurs) {
  net.Ident = article.Ident;
  net.GUID = article.GUID;
  net.NomPublie = article.NomPublie;
  net.Genre = article.Genre;
  net.IdentServeurDonnees =
      ConvertirNumeroEnIdent(ServeursDonnees, article.NumeroServeurDonnees, true, 0, false, erreurs, Table());
  net.ParametresPublication = article.ParametresPublication;
  net.Etat = article.Etat;
}

void TNetUtilisateur::NetVersArticle(const TypeNetUtilisateur& net, TypeUtilisateur& article,
                                     TRef<IResultat>& erreurs) {
  article.Ident = net.Ident;
  article.GenreUtilisateur = EnumDepuisNet(net.GenreUtilisateur, GU_Standard, GetNom(), erreurs);
  article.Civilite = net.Civilite;
  article.Nom = net.Nom;
  article.Prenom = net.Prenom;
  article.LoginUtilisateur = net.LoginUtilisateur;
  article.MotDePasse = net.MotDePasse;
  if (!article.MotDePasse.FormeValide()) {
    AjouterErreurSous(erreurs, GetNom(),
                      Format(NetTablesUTI_RS_MotDePasseIlisible, {GetNom(), static_cast<int32_t>(net.Ident)}));
  } else if (!article.MotDePasse.EstVide() && article.MotDePasse.Forme() != FMP_Verificateur) {
    try {
      article.MotDePasse = article.MotDePasse.VersVerificateur();
      ++FConvertis;
    } catch (const Exception&) {
      AjouterErreurSous(erreurs, GetNom(),
                        Format(NetTablesUTI_RS_MotDePasseIlisible, {GetNom(), static_cast<int32_t>(net.Ident)}));
    }
  }
  article.MDPModifiable = net.MDPModifiable;
  article.AdminPotentiel = net.AdminPotentiel;
  article.Email = net.Email;
  article.NumTelephoneFixe = net.NumTelephoneFixe;
  article.NumTelephonePortable = net.NumTelephonePortable;
  article.IdentifiantLDAP = net.IdentifiantLDAP;
  article.IdentifiantCAS = net.IdentifiantCAS;
  article.NumeroSorelo = net.NumeroSorelo;
  article.Synchronise = net.Synchronise;
}

void TNetUtilisateur::ArticleVersNet(const TypeUtilisateur& article, TypeNetUtilisateur& net, TRef<IResultat>&) {
  net.Ident = article.Ident;
  net.GenreUtilisateur = article.GenreUtilisateur;
  net.Civilite = article.Civilite;
  net.Nom = article.Nom;
  net.Prenom = article.Prenom;
  net.LoginUtilisateur = article.LoginUtilisateur;
  // Never a readable password on file: a value that is not a verifier yet is written as one.
  net.MotDePasse = article.MotDePasse.FormeValide() && article.MotDePasse.Forme() != FMP_Verificateur
                       ? article.MotDePasse.VersVerificateur()
                       : article.MotDePasse;
  net.MDPModifiable = article.MDPModifiable;
  net.AdminPotentiel = article.AdminPotentiel;
  net.Email = article.Email;
  net.NumTelephoneFixe = article.NumTelephoneFixe;
  net.NumTelephonePortable = article.NumTelephonePortable;
  net.IdentifiantLDAP = article.IdentifiantLDAP;
  net.IdentifiantCAS = article.IdentifiantCAS;
  net.NumeroSorelo = article.NumeroSorelo;
  net.Synchronise = article.Synchronise;
}

void TNetAffectationUtilisateur::NetVersArticle(const TypeNetAffectationUtilisateur& net,
                                                TypeAffectationUtilisateur& article, TRef<IResultat>& erreurs) {
  article.Ident = net.Ident;
  article.NumeroServeurDonnees =
      ConvertirIdentEnNumero(BaseXi->ServeursDonnees(), net.IdentServeurDonnees, true, 0, false, erreurs, Table());
  article.NumeroGroupeUtilisateurs =
      ConvertirIdentEnNumero(BaseXi->Groupes(), net.IdentGroupeUtilisateurs, true, 0, false, erreurs, Table());
  article.NumeroUtilisateur =
      ConvertirIdentEnNumero(BaseXi->Utilisateurs(), net.IdentUtilisateur, true, 0, false, erreurs, Table());
}

void TNetAffectationUtilisateur::ArticleVersNet(const TypeAffectationUtilisateur& article,
                                                TypeNetAffectationUtilisateur& net, TRef<IResultat>& erreurs) {
  net.Ident = article.Ident;
  net.IdentServeurDonnees =
      ConvertirNumeroEnIdent(BaseXi->ServeursDonnees(), article.NumeroServeurDonnees, true, 0, false, erreurs, Table());
  net.IdentGroupeUtilisateurs =
      ConvertirNumeroEnIdent(BaseXi->Groupes(), article.NumeroGroupeUtilisateurs, true, 0, false, erreurs, Table());
  net.IdentUtilisateur =
      ConvertirNumeroEnIdent(BaseXi->Utilisateurs(), article.NumeroUtilisateur, true, 0, false, erreurs, Table());
}

}  // namespace korvo
