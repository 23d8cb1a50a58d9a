#include "planning/requetes/RequetesVisuProfesseur.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/requetes/TriRessource.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

bool TRequetesVisuProfesseur::LireIndividu(uint32_t AProfesseur, TypeIndividuAffiche& AIndividu) const {
  const TypeRessource* p = XiRessource->Contenu(AProfesseur);
  return p && Remplir(AIndividu, p->NumeroCivilite, p->Nom, p->Prenom, &p->Adresse);
}

std::string TRequetesVisuProfesseur::StrProfesseur(uint32_t AProfesseur, TypeParametresAffichage AParametres,
                                                   std::string_view ASeparateur) const {
  const TypeRessource* p = XiRessource->Contenu(AProfesseur);
  if (!p) return {};
  const bool civilite = AParametres.Contient(PAI_Civilite);
  const bool nom = AParametres.Contient(PAI_Nom);
  const bool prenom = AParametres.Contient(PAI_Prenom);
  std::string texte;
  if (AParametres.Contient(PAI_Code) && !p->Code.empty()) {
    texte = p->Code;
    if (civilite || nom || prenom) texte += ASeparateur;
  }
  if (civilite) {
    const std::string nomCivilite = GetNomCivilite(p->NumeroCivilite);
    texte += nomCivilite;
    if (!Rogner(nomCivilite).empty() && (nom || prenom)) texte += ' ';
  }
  if (nom) {
    texte += AParametres.Contient(PAI_EnMajuscule) ? EnMajuscules(p->Nom) : p->Nom;
    if (!texte.empty() && prenom) texte += ' ';
  }
  if (prenom) texte += AParametres.Contient(PAI_InitialeDuPrenom) ? InitialesPrenom(p->Prenom) : p->Prenom;
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = p->Nom;
  return texte;
}

std::string TRequetesVisuProfesseur::IdentifiantCASProfesseur(uint32_t AProfesseur) const {
  return LoginEnClair(*XiAuthentifiant, RequetesProfesseurs->AuthentifiantCASDeProfesseur(AProfesseur));
}

std::string TRequetesVisuProfesseur::IdentifiantConnexionProfesseur(uint32_t AProfesseur) const {
  return LoginEnClair(*XiAuthentifiant, RequetesProfesseurs->AuthentifiantNetDeProfesseur(AProfesseur));
}

std::vector<uint32_t> TRequetesVisuProfesseur::TrierProfesseurs(const std::vector<uint32_t>& AProfesseurs,
                                                                uint32_t AMasque) const {
  return TrierDansIndex(*(AMasque & 2u ? XiRessource->IndexGenreCodeNom : XiRessource->IndexGenreNomCode),
                        AProfesseurs);
}

}  // namespace korvo
