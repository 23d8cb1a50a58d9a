# Drives the console in headless Chromium (Debian's chromium and chromedriver, through selenium) and prints what it
# saw, one "name=value" line per fact, for the test to check: the resources each page asked for and the replies they
# got, the browser's error messages, the start parameter read back for each hostile profile and whether a dialog
# opened, and the texts and fields of the pages. The console's certificate is trusted by the pin of its key only.
#
# Arguments: the console's base URL (ending with "/"), the base64 SHA-256 of the certificate's public key, the folder
# of the screenshots, the login, the password, and the file of hostile profiles (one JSON string per line).
import json
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

base, empreinte, captures, login, mot_de_passe, fichier_profils = sys.argv[1:7]


def fait(nom, valeur):
    print("%s=%s" % (nom, json.dumps(valeur, ensure_ascii=True)), flush=True)


profil_navigateur = tempfile.mkdtemp(prefix="console-chromium-")
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--no-first-run", "--no-default-browser-check", "--no-proxy-server", "--window-size=1280,800",
                 "--user-data-dir=" + profil_navigateur, "--ignore-certificate-errors-spki-list=" + empreinte):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
# A dialog stays open for the check below instead of being dismissed.
options.set_capability("unhandledPromptBehavior", "ignore")
pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
attente = WebDriverWait(pilote, 15)


def journaux():
    # Replies of the console (status, encoding, type) and the browser's messages of level error.
    for entree in pilote.get_log("performance"):
        message = json.loads(entree["message"])["message"]
        if message.get("method") != "Network.responseReceived":
            continue
        reponse = message["params"]["response"]
        if not reponse["url"].startswith(base):
            continue
        entetes = {k.lower(): v for k, v in reponse.get("headers", {}).items()}
        fait("reponse", [reponse["status"], entetes.get("content-encoding", ""), reponse.get("mimeType", ""),
                         reponse["url"][len(base):]])
    for entree in pilote.get_log("browser"):
        # The icon the browser looks for at the origin's root lies outside the console.
        if entree["level"] == "SEVERE" and "/favicon.ico" not in entree["message"]:
            fait("erreur_navigateur", entree["message"])


def ressources():
    # What the page's markup and scripts asked for.
    for url in pilote.execute_script(
            "var r = [];"
            "document.querySelectorAll('script[src]').forEach(function (e) { r.push(e.src); });"
            "document.querySelectorAll('link[href]').forEach(function (e) { r.push(e.href); });"
            "document.querySelectorAll('img[src]').forEach(function (e) { r.push(e.src); });"
            "return r;"):
        fait("ressource", url[len(base):] if url.startswith(base) else url)


def dialogue_ouvert():
    try:
        pilote.switch_to.alert.dismiss()
        return True
    except NoAlertPresentException:
        return False


def attendre(etape, condition):
    try:
        attente.until(condition)
        return True
    except TimeoutException:
        fait("attente_echouee", etape)
        return False


def texte(identifiant):
    elements = pilote.find_elements(By.ID, identifiant)
    return elements[0].text if elements else None


def cliquer(identifiant):
    pilote.find_element(By.ID, identifiant).click()


def lignes(selecteur):
    # The texts of each table row's cells, read at once (the pages redraw their tables).
    return pilote.execute_script(
        "return Array.prototype.map.call(document.querySelectorAll(arguments[0]), function (l) {"
        "  return Array.prototype.map.call(l.cells, function (c) { return c.textContent; }); });", selecteur)


def console_prete(p):
    return p.execute_script("return typeof Main === 'function' && !!document.getElementById('Console_Page')")


try:
    # Login.
    pilote.get(base + "connexion.html")
    pilote.save_screenshot(captures + "/connexion.png")
    pilote.find_element(By.NAME, "login").send_keys(login)
    pilote.find_element(By.NAME, "motdepasse").send_keys(mot_de_passe)
    pilote.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
    attendre("accueil", console_prete)
    fait("url_accueil", pilote.current_url[len(base):])
    fait("titre", pilote.title)
    ressources()
    journaux()
    pilote.save_screenshot(captures + "/accueil.png")

    # Hostile profiles: the start parameter read back, and no dialog.
    with open(fichier_profils, encoding="utf-8") as f:
        profils = [json.loads(ligne) for ligne in f if ligne.strip()]
    for profil in profils:
        pilote.execute_script("window.name = '';")
        pilote.get(base + "index.html?profil=" + pilote.execute_script("return encodeURIComponent(arguments[0])",
                                                                      profil))
        pret = attendre("profil", console_prete)
        lu = pilote.execute_script("return Main.parametres.profilConnexion") if pret else None
        fait("profil", [profil, lu, dialogue_ouvert()])
    journaux()

    # "Démarrer": the state, a put in service that asks for the supervisor's password, then one that succeeds.
    pilote.get(base + "index.html")
    attendre("demarrer", lambda p: texte("demarrer_etat") in ("En service", "Hors service"))
    fait("demarrer_etat_initial", texte("demarrer_etat"))
    attendre("version", lambda p: texte("demarrer_version"))
    fait("demarrer_version", texte("demarrer_version"))
    fait("demarrer_base", texte("demarrer_base"))
    # "Sauvegardes" without a loaded base: the server's message, the fields off.
    cliquer("onglet_sauvegardes")
    attendre("sauvegardes_sans_base", lambda p: texte("sauvegarde_message"))
    fait("sauvegardes_sans_base", [texte("sauvegarde_message"),
                                   pilote.find_element(By.ID, "sauvegarde_enregistrer").is_enabled()])
    cliquer("onglet_demarrer")
    attendre("demarrer_retour_sauvegardes",
             lambda p: p.find_element(By.ID, "bouton_mettre_en_service").is_enabled())
    cliquer("bouton_mettre_en_service")
    if attendre("fenetre_mdp_spr", lambda p: p.find_elements(By.ID, "fenetre_mdp_spr")):
        pilote.find_element(By.ID, "mdp_spr_saisie").send_keys("court")
        pilote.find_element(By.ID, "mdp_spr_confirmation").send_keys("court")
        cliquer("mdp_spr_valider")
        fait("mdp_spr_court", texte("fenetre_mdp_spr_message"))
        pilote.save_screenshot(captures + "/demarrer-mot-de-passe.png")
        for champ in ("mdp_spr_saisie", "mdp_spr_confirmation"):
            pilote.find_element(By.ID, champ).clear()
            pilote.find_element(By.ID, champ).send_keys("assez long")
        cliquer("mdp_spr_valider")
        attendre("mdp_spr_reponse", lambda p: p.find_element(By.ID, "mdp_spr_valider").is_enabled())
        fait("mdp_spr_refuse", texte("fenetre_mdp_spr_message"))
        cliquer("mdp_spr_annuler")
    cliquer("bouton_mettre_en_service")
    attendre("en_service", lambda p: texte("demarrer_etat") == "En service")
    attendre("message", lambda p: texte("demarrer_message"))
    fait("demarrer_etat", texte("demarrer_etat"))
    fait("demarrer_message", texte("demarrer_message"))
    pilote.save_screenshot(captures + "/demarrer.png")

    # "Suivi des connexions".
    cliquer("onglet_connexions")
    attendre("connexions", lambda p: p.find_elements(By.CSS_SELECTOR, "#connexions_liste tbody tr"))
    for ligne in lignes("#connexions_liste tbody tr"):
        fait("connexion", ligne)
    pilote.save_screenshot(captures + "/connexions.png")
    cliquer("deconnecter_7")
    if attendre("fenetre_deconnexion", lambda p: p.find_elements(By.ID, "fenetre_deconnexion")):
        fait("deconnexion_question",
             pilote.find_element(By.CSS_SELECTOR, "#fenetre_deconnexion .Fenetre_Explication").text)
        cliquer("fenetre_deconnexion_confirmer")
    attendre("deconnexion", lambda p: texte("connexions_message"))
    fait("deconnexion_message", texte("connexions_message"))

    # "Historique".
    cliquer("onglet_historique")
    attendre("historique", lambda p: p.find_elements(By.CSS_SELECTOR, "#historique_liste tbody tr"))
    for ligne in lignes("#historique_liste tbody tr"):
        fait("historique", ligne)
    pilote.save_screenshot(captures + "/historique.png")

    def page_historique():
        # The page's label, its first and last event.
        evenements = [ligne[1] for ligne in lignes("#historique_liste tbody tr")]
        return [pilote.execute_script("return document.querySelector('.Historique_Page').textContent"),
                evenements[0] if evenements else "", evenements[-1] if evenements else ""]

    fait("historique_page_courante", page_historique())
    cliquer("historique_suivant")
    attendre("historique_suivant", lambda p: page_historique()[0] == "Page 2")
    fait("historique_page_suivante", page_historique())
    fait("historique_boutons_archive", [pilote.find_element(By.ID, "historique_precedent").is_enabled(),
                                        pilote.find_element(By.ID, "historique_suivant").is_enabled()])
    pilote.save_screenshot(captures + "/historique-archive.png")
    cliquer("historique_precedent")
    attendre("historique_precedent", lambda p: page_historique()[0] == "Page 1")
    fait("historique_page_precedente", page_historique())
    journaux()

    def valeurs(identifiants):
        # Each field's value, or whether it is checked, or the text of the option chosen.
        return pilote.execute_script(
            "return arguments[0].map(function (i) { var e = document.getElementById(i);"
            "  return !e ? null : e.type === 'checkbox' ? e.checked :"
            "    e.tagName === 'SELECT' ? e.options[e.selectedIndex].text : e.value; });", identifiants)

    def saisir(identifiant, valeur):
        pilote.execute_script("var e = document.getElementById(arguments[0]); e.value = arguments[1];"
                              "e.dispatchEvent(new Event('change'));", identifiant, valeur)

    def message_apres(identifiant, action):
        # The message of the zone once the action has replaced the one it showed.
        pilote.execute_script("document.getElementById(arguments[0]).textContent = '';", identifiant)
        action()
        attendre(identifiant, lambda p: texte(identifiant) and texte(identifiant) != "Opération en cours…")
        return texte(identifiant)

    # "Sauvegardes": the plans of the loaded base; each change saved, a backup made, a folder checked.
    champs_sauvegardes = ["sauvegarde_active", "sauvegarde_frequence", "sauvegarde_destination", "archivage_actif",
                          "archivage_heure", "archivage_nombre", "archivage_photos", "archivage_lettres",
                          "archivage_documents", "archivage_destination"]
    cliquer("onglet_sauvegardes")
    attendre("sauvegardes", lambda p: p.find_element(By.ID, "sauvegarde_destination").get_attribute("value"))
    fait("sauvegardes", valeurs(champs_sauvegardes))
    pilote.save_screenshot(captures + "/sauvegardes.png")
    saisir("sauvegarde_frequence", "6")
    saisir("sauvegarde_destination", "/srv/zk/sauvegardes/nouvelles")
    fait("sauvegarde_enregistree", message_apres("sauvegarde_message", lambda: cliquer("sauvegarde_enregistrer")))
    saisir("archivage_heure", "7h45")
    saisir("archivage_nombre", "0")
    fait("archivage_refuse", message_apres("archivage_message", lambda: cliquer("archivage_enregistrer")))
    saisir("archivage_nombre", "20")
    pilote.find_element(By.ID, "archivage_lettres").click()
    fait("archivage_enregistre", message_apres("archivage_message", lambda: cliquer("archivage_enregistrer")))
    attendre("sauvegardes_relues", lambda p: p.find_element(By.ID, "sauvegarde_lancer").is_enabled())
    fait("sauvegardes_relues", valeurs(champs_sauvegardes))
    fait("sauvegarde_lancee", message_apres("sauvegarde_message", lambda: cliquer("sauvegarde_lancer")))
    attendre("verifier", lambda p: p.find_element(By.ID, "archivage_verifier").is_enabled())
    fait("archivage_verifie", message_apres("archivage_message", lambda: cliquer("archivage_verifier")))
    pilote.save_screenshot(captures + "/sauvegardes-actions.png")

    # "Autres bases", by its menu entry when the menu has one.
    entrees = [e for e in pilote.find_elements(By.CSS_SELECTOR, ".Console_Onglet") if e.text == "Autres bases"]
    fait("autresbases_menu", bool(entrees))
    if entrees:
        entrees[0].click()
        attendre("autresbases", lambda p: p.find_element(By.ID, "Console_Page").text.strip())
        fait("autresbases_texte", pilote.find_element(By.ID, "Console_Page").text)
        pilote.save_screenshot(captures + "/autresbases.png")

    # "Sécurité": the watched addresses, then cleared; a level saved; the service connection sent, its secret fields
    # emptied.
    cliquer("onglet_securite")
    attendre("securite", lambda p: p.find_elements(By.CSS_SELECTOR, "#securite_liste tbody tr"))
    attendre("securite_parametres", lambda p: texte("securite_plages"))
    for ligne in lignes("#securite_liste tbody tr"):
        fait("securite_adresse", ligne)
    fait("securite_parametres", valeurs(["securite_niveau", "securite_interdiction", "securite_filtrage",
                                         "securite_pas_de_blocage", "securite_par_machine"]) + [texte("securite_plages")])
    # The whole page in the screenshot.
    pilote.set_window_size(1280, 1100)
    pilote.save_screenshot(captures + "/securite.png")
    fait("securite_videe", message_apres("securite_liste_message", lambda: cliquer("securite_vider")))
    attendre("securite_liste_vide", lambda p: not p.find_elements(By.CSS_SELECTOR, "#securite_liste tbody tr"))
    fait("securite_liste", texte("securite_liste"))
    saisir("securite_niveau", "4")
    pilote.find_element(By.ID, "securite_filtrage").click()
    fait("securite_enregistree", message_apres("securite_parametres_message", lambda: cliquer("securite_enregistrer")))
    attendre("securite_relus", lambda p: p.find_element(By.ID, "securite_enregistrer").is_enabled())
    pilote.find_element(By.ID, "securite_pas_de_blocage").click()
    fait("securite_mode", message_apres("securite_parametres_message", lambda: cliquer("securite_enregistrer")))
    saisir("service_adresse", "serveur.ecole")
    saisir("service_port", "70000")
    fait("service_refuse", message_apres("service_message", lambda: cliquer("service_enregistrer")))
    saisir("service_port", "49501")
    pilote.find_element(By.ID, "service_login").send_keys("compte.service")
    pilote.find_element(By.ID, "service_mot_de_passe").send_keys("secret du service")
    fait("service_envoye", message_apres("service_message", lambda: cliquer("service_enregistrer")))
    fait("service_champs", valeurs(["service_adresse", "service_port", "service_login", "service_mot_de_passe"]))
    pilote.save_screenshot(captures + "/securite-actions.png")
    pilote.set_window_size(1280, 800)
    journaux()

    # A stop refused while a client is connected, then forced.
    cliquer("onglet_demarrer")
    attendre("demarrer_retour", lambda p: texte("demarrer_etat") == "En service")
    cliquer("bouton_arreter")
    if attendre("fenetre_arret", lambda p: p.find_elements(By.ID, "fenetre_arret")):
        fait("arret_confirmation", pilote.find_element(By.CSS_SELECTOR, "#fenetre_arret .Fenetre_Explication").text)
        pilote.save_screenshot(captures + "/demarrer-arret.png")
        cliquer("fenetre_arret_forcer")
    attendre("hors_service", lambda p: texte("demarrer_etat") == "Hors service")
    fait("arret_etat", texte("demarrer_etat"))

    # Logout.
    cliquer("bouton_deconnexion")
    attendre("deconnexion", lambda p: p.current_url.endswith("connexion.html"))
    fait("url_deconnexion", pilote.current_url[len(base):])
    journaux()
    fait("fin", True)
finally:
    pilote.quit()
    shutil.rmtree(profil_navigateur, ignore_errors=True)
