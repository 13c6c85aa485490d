// Run by the app's web view on every payment page that finishes loading. It adapts the payment
// provider's page to the app: it touches only this page's document and address. The two host
// patterns are filled in by the app from its settings.
(function () {
  var STEP_MS = 5;
  var MAX_TRIES = 1600;
  var NUVEI_LEGACY_HOST = "__NUVEI_LEGACY_HOST__";
  var CHECKOUT_HOST = "__CHECKOUT_HOST__";

  function log(text) {
    try { console.log("[payment page] " + text); } catch (e) {}
  }

  // Tries the task every STEP_MS until it reports done, at most MAX_TRIES times.
  function retry(name, task) {
    var tries = 0;
    function attempt() {
      var done = false;
      try { done = task(); } catch (e) { log(name + " failed: " + e); }
      if (done) { log(name + " done"); return; }
      tries += 1;
      if (tries >= MAX_TRIES) { log(name + " given up"); return; }
      setTimeout(attempt, STEP_MS);
    }
    attempt();
  }

  function hostHas(host, pattern) {
    return pattern.length > 0 && host.indexOf(pattern) !== -1;
  }

  function queryHas(name) {
    var query = window.location.search.replace(/^\?/, "");
    if (!query) return false;
    var pairs = query.split("&");
    for (var i = 0; i < pairs.length; i++) {
      var key = pairs[i].split("=")[0];
      try { key = decodeURIComponent(key.replace(/\+/g, " ")); } catch (e) {}
      if (key === name) return true;
    }
    return false;
  }

  function removeHeader() {
    var head = document.querySelector("div.head");
    if (!head) return false;
    head.parentNode.removeChild(head);
    return true;
  }

  function restylePayButton() {
    var button = document.getElementById("continueButton");
    if (!button) return false;
    var s = button.style;
    s.position = "fixed";
    s.bottom = "0.5rem";
    s.left = "1.5rem";
    s.right = "1.5rem";
    s.width = "calc(100% - 3rem)";
    s.height = "6rem";
    s.color = "#fff";
    s.fontSize = "1.8rem";
    s.fontFamily = "'Roboto','Helvetica Neue',Helvetica,Arial,sans-serif";
    s.fontWeight = "normal";
    s.background = "#5171A3";
    s.border = "none";
    s.borderRadius = "1rem";
    s.textTransform = "none";
    s.cursor = "pointer";
    var amount = document.getElementById("deposit-amount");
    var text = amount ? (amount.textContent || "").trim() : "";
    var label = amount ? "Pay " + text : "Pay";
    if ("value" in button && button.tagName === "INPUT") button.value = label;
    else button.textContent = label;
    return true;
  }

  function billingField(name) {
    return function () {
      if (queryHas(name)) {
        var optional = document.querySelector("div.row.OPTIONAL." + name);
        if (!optional) return false;
        optional.classList.remove("OPTIONAL");
        optional.classList.add("REQUIRED");
        return true;
      }
      var row = document.querySelector("div.row.OPTIONAL." + name) ||
                document.querySelector("div.row.REQUIRED." + name);
      if (!row) return false;
      row.parentNode.removeChild(row);
      return true;
    };
  }

  function nuveiPage() {
    retry("header", removeHeader);
    retry("pay button", restylePayButton);
    var fields = ["zip", "state", "address1", "city", "last_name", "first_name"];
    for (var i = 0; i < fields.length; i++) retry("field " + fields[i], billingField(fields[i]));
  }

  function checkoutHeader() {
    var divs = document.getElementsByTagName("div");
    for (var i = 0; i < divs.length; i++) {
      var names = (divs[i].className || "").toString().split(/\s+/);
      for (var j = 0; j < names.length; j++) {
        if (names[j].indexOf("FlexLayoutstyle__HeaderContainer") === 0) {
          divs[i].parentNode.removeChild(divs[i]);
          return true;
        }
      }
    }
    return false;
  }

  function detect() {
    var host = (window.location.hostname || "").toLowerCase();
    if (host.indexOf("nuvei") !== -1 || hostHas(host, NUVEI_LEGACY_HOST)) {
      log("card page");
      nuveiPage();
      return true;
    }
    // The checkout page counts as found only once its header is gone.
    if (hostHas(host, CHECKOUT_HOST)) return checkoutHeader();
    return false;
  }

  setTimeout(function () {
    setTimeout(function () {
      log("start");
      retry("detection", detect);
    }, STEP_MS);
  }, STEP_MS);
})();
